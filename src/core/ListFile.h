#pragma once

#include "LineStore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A list file: plain text, one list line per text line, CR LF after every line.
namespace ListFile {

// Cuts bytes into lines: CR LF, a lone CR and a lone LF each end a line; a final line end adds
// no empty line; a NUL ends the text. One leading byte-order mark is dropped. Each line that is
// valid UTF-8 is read as UTF-8, any other line as Windows-1252 byte for byte.
QStringList parse(QByteArrayView bytes);
// The same lines, kept compactly.
LineStore parseLines(QByteArray bytes);

// The lines as UTF-8, each followed by CR LF; an empty list gives no bytes. Reading the bytes
// back gives the same list. A line break inside a line is written as one blank and a NUL is
// left out, so no line can end early or split in two.
QByteArray serialize(const QStringList& lines);
QByteArray serializeLines(const LineStore& lines);

// Reads a whole list file. Fails with "Cannot open file <name>".
QStringList read(const QString& fileName);
LineStore readLines(const QString& fileName);

// Whether a write waits until the disk holds it: the list files do, so that no crash or power
// cut after a save loses entries; the print file, which the editor reads at once, need not.
enum class Durability { Synced, Unsynced };

// Replaces a file's content without ever leaving it half written: a temporary file in the same
// folder, every byte checked, synced, then renamed over the old one. Fails with
// "Cannot create file <name>" (the old file untouched) or "Stream write error" (likewise).
void writeBytes(const QString& fileName, const QByteArray& bytes,
                Durability durability = Durability::Synced);

inline void write(const QString& fileName, const QStringList& lines)
{
    writeBytes(fileName, serialize(lines));
}
// The same for the bytes serializeLines() gives, written a piece at a time.
void writeLines(const QString& fileName, const LineStore& lines,
                Durability durability = Durability::Synced);

// Removes what a killed writeBytes() left of its temporary files for these files: only names
// of the form the writer makes, nothing else.
void removeLeftovers(const QStringList& fileNames);

} // namespace ListFile
