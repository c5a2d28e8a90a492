// The recordings file "Orvex_CarRec.ini": one section "Car" + slot number per
// saved slot, with the slot's frame count, model, colours and fifteen keys per
// frame. A full recorder makes a file of more than a gigabyte, so the file is
// read and written as a stream, once, never held whole.
#pragma once
#include <cstdio>
#include <string>

namespace ini {
struct ByteSource;
enum class StreamStatus;
}

constexpr const char* kRecordingsFileName = "Orvex_CarRec.ini";

// Saves every slot with frames and a model; other sections of the file stay.
// With no slot to save the file is neither written nor made.
void SaveRecordings();
// Loads every slot the file has a sound section for; a damaged section leaves
// its slot empty, and slots without a section keep what they hold. A line too
// long, or more lines than a full recorder's file holds, stops the load
// (LineTooLong, TooManyLines); the sections read before stay loaded.
ini::StreamStatus LoadRecordings();

// The same on a file path, for tools and benchmarks. The save answers false
// when the file could not be written (the old file then stays).
bool SaveRecordingsTo(const std::string& path);
ini::StreamStatus LoadRecordingsFrom(const std::string& path);

// What the save writes into `out` given the old file's text `old` (null when
// there is none), and the load from a stream: the cores of the two above.
bool WriteRecordings(ini::ByteSource* old, std::FILE* out);
ini::StreamStatus LoadRecordingsFrom(ini::ByteSource& in);
