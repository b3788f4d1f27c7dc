// Builds the precompiled test headers once; every test binary reuses them. GoogleTest and
// GoogleMock alone take two of the few seconds each test file costs to compile.
