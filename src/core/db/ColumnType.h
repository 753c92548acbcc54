#pragma once

// The kinds of column the tables use; each backend maps them to its own types.
enum class ColumnType {
    Key, // 32-bit identity, assigned by the database
    Int32,
    Int16,
    Text,     // Unicode text of a given width
    DateTime, // local date and time, exact to the millisecond
    Binary,   // large binary (JPEG photos): fetched for one row at a time
};
