// What the numeric engine needs of the layers above it: the values of data tables (the
// graphs' tables), the dependency record of the statement being derived (the algebra's
// recompute cascade) and the values of the graph bounds. The shell installs its
// implementation at start-up; until then (and in tests that install none) the defaults below answer.
#pragma once
#include "core/handle.h"
#include "core/services.h"

namespace calvora {

struct CalcValue;

class CalcServices {
 public:
  virtual ~CalcServices() = default;

  // Pushes the value of a data table 'N' at the argument (none: the table's name stands
  // alone) onto the value stack. The default raises 745 with the table: a table has no value.
  virtual void CalcTableValue(ObjHandle argument, ObjHandle table);

  // An evaluation read the definition statement: whoever derives a statement records it as
  // a dependency. The default records nothing.
  virtual void RecordCalcDependency(ObjHandle /*statement*/) {}

  // The value of a built-in code that the calculator's own table does not know (the graph
  // bounds, 64-72, which only the graph being drawn can answer): true and the value when
  // answered. The default answers none.
  virtual bool BuiltinValue(int /*code*/, CalcValue* /*out*/) { return false; }
};

inline CalcServices& GetCalcServices() { return ServiceSlot<CalcServices>::Get(); }
inline CalcServices* SetCalcServices(CalcServices* s) { return ServiceSlot<CalcServices>::Set(s); }

}  // namespace calvora
