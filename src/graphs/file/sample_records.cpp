#include "graphs/file/sample_records.h"

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/notebook_reader.h"

namespace calvora {
namespace {

constexpr int kMaxCurvePoints = 32000;
constexpr int kMaxGridSide = 1029;
constexpr std::int32_t kNoPoint = -32768;

bool TakesCurvePoints(char t) {
  return t == kObjCurve || t == kObjAxes || t == kObjGridLines || t == kObjScatter ||
         t == kObjVectorField || t == kObjTag;
}
bool TakesSurfaceGrid(char t) { return t == kObjSurface || t == kObjContour; }

void ReadCurvePoints() {
  ReadShort(-1, 1);
  const int count = ReadShort(0, kMaxCurvePoints);
  ReadShort(0, 100);
  std::vector<SamplePoint> points(static_cast<std::size_t>(count));
  for (SamplePoint& p : points) {
    p.position = ReadLong(-32768, 65536);
    const int first = ReadShort(-32768, 32767);
    ReadShort(-32768, 32767);
    ReadShort(-32768, 32767);
    p.valid = first != kNoPoint && !Reader().below111;
  }
  RepairSamplePositions(points);
}

void ReadSurfaceGrid() {
  const int rows = ReadShort(1, kMaxGridSide);
  const int columns = ReadShort(1, kMaxGridSide);
  double reals[3];
  ReadVec3(reals);
  for (long i = 0; i < static_cast<long>(rows) * columns; ++i) {
    ReadLong(INT32_MIN, INT32_MAX);
    for (int k = 0; k < 3; ++k) ReadShort(-32768, 32767);
  }
}

void ReadSamples(ObjHandle entry, std::int32_t range) {
  const int kind = ReadCharInField();
  const char item = TypeOf(FindProp(entry));
  if (kind == 'c' && TakesCurvePoints(item)) {
    ReadCurvePoints();
  } else if (kind == 's' && TakesSurfaceGrid(item)) {
    ReadSurfaceGrid();
  } else {
    RaiseError(kMsgNotebookDataError);
  }
  Select(entry, range);
}

}  // namespace

void RepairSamplePositions(std::vector<SamplePoint>& points) {
  const int n = static_cast<int>(points.size());
  for (int i = 2; i <= n - 2; ++i) {
    SamplePoint& before = points[i - 1];
    if (points[i].position >= before.position) continue;
    if (points[i].position >= points[i - 2].position) {
      before.position = (points[i - 2].position + points[i].position) >> 1;
      before.valid = false;
    } else {
      points[i].position = (before.position + points[i + 1].position) >> 1;
      points[i].valid = false;
    }
  }
  if (n > 0) points[0].valid = false;
}

void InstallSampleRecords() { SetRecordReader('g', ReadSamples); }

}  // namespace calvora
