#include "editing/clicks/colour_question.h"

#include "core/user_services.h"

namespace calvora {

bool AskColour(int title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  ColourQuestion question;
  question.title = title;
  question.red = red;
  question.green = green;
  question.blue = blue;
  if (GetUserServices().RunDialog(kDialogChooseColour, question) != 1) return false;
  red = question.red;
  green = question.green;
  blue = question.blue;
  return true;
}

}  // namespace calvora
