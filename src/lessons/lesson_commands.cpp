#include "lessons/lesson_commands.h"

#include <array>
#include <utility>

#include "lessons/lesson_runner.h"
#include "lessons/lesson_script.h"

namespace calvora {

namespace {

// Every lesson of the Examples menu, in menu order.
constexpr LessonCommand kLessons[] = {
    {"RunExampleA1", 13825}, {"RunExampleA2", 13826}, {"RunExampleA3", 13827}, {"RunExampleA4", 13828},
    {"RunExampleB1", 14081}, {"RunExampleB2", 14082}, {"RunExampleB3", 14083}, {"RunExampleC1", 14337},
    {"RunExampleC2", 14338}, {"RunExampleC3", 14339}, {"RunExampleD1", 14593}, {"RunExampleD2", 14594},
    {"RunExampleD3", 14595}, {"RunExampleE1", 14849}, {"RunExampleE2", 14850}, {"RunExampleE3", 14851},
    {"RunExampleF1", 15105}, {"RunExampleF2", 15106}, {"RunExampleF3", 15107}, {"RunExampleF4", 15108},
    {"RunExampleG1", 15361}, {"RunExampleG2", 15362}, {"RunExampleG3", 15363}, {"RunExampleG4", 15364},
    {"RunExampleG5", 15365},
};

// "RunExampleA1" -> "A1".
std::string_view LessonName(const LessonCommand& c) { return c.action.substr(10); }

template <std::size_t I>
void RunLessonAt() {
  RunLessonNamed(LessonName(kLessons[I]));
}

template <std::size_t... I>
constexpr auto MakeRunners(std::index_sequence<I...>) {
  return std::array<void (*)(), sizeof...(I)>{&RunLessonAt<I>...};
}

constexpr auto kRunners = MakeRunners(std::make_index_sequence<std::size(kLessons)>{});

}  // namespace

void RegisterLessonCommands(LessonRegistrar registrar) {
  for (std::size_t i = 0; i < std::size(kLessons); ++i)
    if (FindLesson(LessonName(kLessons[i]))) registrar(kLessons[i].action, kRunners[i]);
}

std::vector<LessonCommand> LessonCommandsToCome() {
  std::vector<LessonCommand> out;
  for (const LessonCommand& c : kLessons)
    if (!FindLesson(LessonName(c))) out.push_back(c);
  return out;
}

}  // namespace calvora
