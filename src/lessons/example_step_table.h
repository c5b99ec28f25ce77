// The records of the lesson steps, in dialog id order.
#pragma once
#include <span>

#include "lessons/example_step.h"

namespace calvora {

// Every step record known, sorted by dialog id.
std::span<const ExampleStepDef> ExampleSteps();
// The record of step dialog `dialogId`, or null.
const ExampleStepDef* FindExampleStep(int dialogId);

}  // namespace calvora
