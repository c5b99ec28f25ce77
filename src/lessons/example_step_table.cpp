#include "lessons/example_step_table.h"

#include <algorithm>

#include "dialogs/dialog_bitmap.h"

namespace calvora {

namespace {

constexpr int F = kBitmapFramed;

// ---- Lesson A1 "Enter y=x^2"
// Step 1: a new assumption box, by Return or by the menu command.
constexpr StepPicture kStep4149[] = {{27488, 130, 6, F}, {27520, 8, 6, F}, {27552, 130, 74, F}};

// ---- Lesson A2 "Enter sin(sqrt(x-1))=e^2"
// Step 2: sin( typed key by key, or taken from the pop-up of functions. The caps read
// s, i, n, ( from left to right, though they are painted in another order.
constexpr StepPicture kStep4156[] = {{28704, 146, 28, F}, {28672, 266, 6, F}, {28608, 4, 12, F},
                                     {26592, 76, 56, F},  {25920, 56, 56, F}, {26080, 16, 56, F},
                                     {25760, 36, 56, F}};
constexpr int kFixed4156[] = {15208};
// Step 9: where the words e and sin are defined.
constexpr StepPicture kStep4163[] = {{28960, 52, 2, F}};

// ---- Lesson B2 "Calculate Integral[1,3,x*sin(x)]"
// The second step 6: Calculate (the palette's button, or Ctrl 1) integrates numerically,
// Simplify (its button, or Ctrl 2) symbolically where it can.
constexpr StepPicture kStep4189[] = {{25216, 250, 70, F}, {25184, 250, 52, F}, {28608, 186, 6, F},
                                     {28640, 8, 16, F},   {23968, 24, 68, F},  {23904, 24, 52, F},
                                     {27392, 222, 70, F}, {27392, 222, 52, F}};

constexpr ExampleStepDef kSteps[] = {
    {4149, kStep4149, {}, 0},
    {4155, kStep4149, {}, 0},  // step 1 of A2 shows what step 1 of A1 shows
    {4156, kStep4156, kFixed4156, 0},
    {4163, kStep4163, {}, 0},
    {4189, kStep4189, {}, 0},
};

}  // namespace

std::span<const ExampleStepDef> ExampleSteps() { return kSteps; }

const ExampleStepDef* FindExampleStep(int dialogId) {
  auto it = std::lower_bound(std::begin(kSteps), std::end(kSteps), dialogId,
                             [](const ExampleStepDef& s, int id) { return s.dialogId < id; });
  return it != std::end(kSteps) && it->dialogId == dialogId ? &*it : nullptr;
}

}  // namespace calvora
