// The tagged-line reader: a small general reader of text files in which every line begins
// with a two-letter tag, and each tag has a handler that reads what belongs to it.
#pragma once
#include <functional>

namespace calvora {

class oIStream;

// A handler gets the stream just after the two tag characters and consumes its line.
using TaggedLineHandler = std::function<void(oIStream&)>;

inline constexpr int kMaxReaderHandlers = 64;

// Empties the handler table.
void oResetReaderHandlers();
// Appends {tag[0], tag[1], handler}; the 64th entry reports the internal check
// "oInstallReaderHandler()", and a 65th is not stored.
void oInstallReaderHandler(const char tag[2], TaggedLineHandler handler);
// Reads the stream line by line: a line beginning "%%" reads like the same line without
// them; a tag with no handler skips its line and every following line that begins with a
// tab or a space. The stream is closed at the end, and an error raised inside is raised again.
void oReadTaggedLines(oIStream& in);

}  // namespace calvora
