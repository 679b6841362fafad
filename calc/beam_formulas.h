// The deflection formulas: maximum deflection of a beam of constant section under a uniformly
// distributed load, for each support condition, and the permitted deflections. Loads come in
// kg/m, the span in m and the moment of inertia in cm⁴; every result is in cm.
#pragma once

#include "calculation_error.h"
#include "support_conditions.h"

// The typed design values, held in single precision as they were read, in the order of their
// boxes Text1 to Text5.
struct DesignInput
{
    float deadLoad = 0;   // kg/m
    float liveLoad = 0;   // kg/m
    float beamWeight = 0; // kg/m
    float inertia = 0;    // cm⁴
    float span = 0;       // m
};

struct DeflectionResult
{
    double totalDeflection = 0; // dead + live load + beam weight, cm
    double liveDeflection = 0;  // live load alone, cm
    float permittedTotal = 0;   // span / 240, cm
    float permittedLive = 0;    // span / 360, cm
};

// Fails with DivisionByZero, InvalidOperation or Overflow where the arithmetic raises one of
// those floating-point exceptions, naming the box whose value made it fail where one did.
// There is no formula for None: it fails with InvalidOperation.
Checked<DeflectionResult> computeDeflection(const DesignInput &input, SupportCondition support);
