// The VRML export of a 3-D graph: its surfaces as a VRML 1.0 scene of coloured triangles in
// the graph's normalised box (±40 each way whatever the axis ranges), with one camera and
// the lights of the first surface's lighting setting.
#pragma once
#include <string>

#include "core/handle.h"
#include "graphs/tables/table_commands.h"
#include "message_numbers.h"

namespace calvora {

class oOStream;

inline constexpr int kCmdExportVRML = 13059;

// The Export VRML command: the command's graph (808 when there is none or it is not 3-D),
// the Save dialog on the default name 583 titled 585, then WriteVRML on OK.
void ExportVRML();

// Prepares the graph, samples what its surfaces have not sampled yet, and writes the scene
// to the path through a temporary file that replaces the target only when complete. Escape
// (613) or a failed write leaves the target as it was.
void WriteVRML(ObjHandle graph, const std::string& path);

// The scene text of a prepared graph from its surfaces' grids as they stand, polling for
// Escape after each item. A cell is written only when its four corners are valid points and
// its colour is defined; the point list always holds the whole grid, so indices keep their
// places.
void WriteVRMLScene(ObjHandle graph, oOStream& out);

// Start-up: registers "ExportVRML" (command 13059) with the dispatcher.
void RegisterVrmlExport(const TableCommandRegistrar& registrar);

}  // namespace calvora
