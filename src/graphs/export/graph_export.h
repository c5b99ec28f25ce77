// The Export commands of the Graph menu: the current graph as Encapsulated PostScript, as
// PostScript for Illustrator (no curve refinement, a finer resolution) and as an enhanced
// metafile. Files go through a temporary file that replaces the target only when complete.
#pragma once
#include <string>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kCmdExportEPS = 13057;
inline constexpr int kCmdExportIllustrator = 13058;
inline constexpr int kCmdExportMetafile = 13060;

// PostScript units per 16 points: plain EPS and the Illustrator form.
inline constexpr int kEpsResolution = 16;
inline constexpr int kIllustratorResolution = 267;

// The Illustrator switch: set by every export until the next one.
bool IllustratorExport();

// kind 'E' EPS, 'A' Illustrator EPS (also 'E' with Alt and Ctrl held), 'P' metafile. Raises
// 808 without a graph; a cancelled dialog does nothing.
void ExportGraph(char kind);

// Writes the graph's plot items as EPS at the resolution of the switch. A rendering error
// (Escape as 613) leaves the target as it was and is raised.
void WriteGraphEPS(ObjHandle graph, const std::string& path, bool illustrator);
// Writes the graph's picture as an enhanced metafile.
void WriteGraphMetafile(ObjHandle graph, const std::string& path);

// The dispatcher's "ExportGraph" action (13057, 13058, 13060) takes the kind as its
// character argument and calls ExportGraph.

}  // namespace calvora
