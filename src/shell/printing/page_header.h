// The one-line header of a printed notebook page: the notebook's header text with its
// question-mark codes replaced. The text comes from the notebook file, so it is read as plain
// text and never used as a format.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace calvora {

struct PageHeaderContext {
  bool wide = false;     // pages across as well as down
  int column = 0;        // wide mode: the page's column, from 0
  int pageNumber = 1;    // the page record's number, from 1
  std::string title;     // the view's title
  std::time_t when = 0;  // the date and time printed
};

// "??" a question mark, "?a" the column letters (wide mode only), "?d" the date, "?n" the
// title, "?p" the page number, "?t" the time; a question mark before anything else, or at
// the end, stays as it is.
std::string ExpandPageHeader(std::string_view header, const PageHeaderContext& context);
// The column letters: a ... z, aa, bb ... for columns 0 to 129, then "-" and the column's
// number counted from 1.
std::string ColumnLetters(int column);

}  // namespace calvora
