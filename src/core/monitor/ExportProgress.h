#pragma once

#include <functional>

// Called by an export before each item with the item's progress number; returning false stops
// the export before that item (what was written stays, and the workbook is finished as usual).
using ExportProgress = std::function<bool(int step)>;
