// The records that the text writer writes for notebook items: statements, declarations,
// rules, page breaks, case theories and the root, each followed by its flags record, and
// the sources records of every conclusion at the end of the body.
#pragma once
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Installs the item entries in the text writer's table.
void InstallItemWriters();

// "~p" with the item's collapsed and locked flags and its outline level.
void WriteItemFlags(ObjHandle item);
// The end of an item's operand slots (those written as operands): one for statements and
// declarations, two for rules, the first item slot for containers.
int ItemOperandEnd(ObjHandle item);
// The operand slots as "(text):(text)".
void WriteOperands(ObjHandle item);
// A container's header slots as operands, then its items by their records.
void WriteContainerBody(ObjHandle container);
// The reference path of an item: its index among its container's items, the container's
// among its own, ... up to the root, each followed by a blank, then "-1 ". False (and
// "-1 " written) when the item is not inside a root.
bool WriteItemRef(ObjHandle item);
// The "~c" records of every conclusion under the container, in tree order.
void WriteConclusionSources(ObjHandle container);

// Warnings raised while writing (821) are collected here instead of stopping the write.
std::vector<int>& WriterNotes();

}  // namespace calvora
