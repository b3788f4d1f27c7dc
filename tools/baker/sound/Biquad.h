#pragma once

namespace baker {

// A second-order filter (RBJ cookbook forms); coefficients may be changed while running for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double hz, double q) : kind_(kind) { tune(hz, q); }

  void tune(double hz, double q);
  float process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  Kind kind_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace baker
