#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions at the same time on one target; lasts as long as the longest of them.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Spawn() override;
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 private:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

}  // namespace engine
