#pragma once
// Runs quillory-decoder, the child process in which C libraries read
// outside files (Excel workbooks through FreeXL, WMF pictures through
// libwmf), with a time limit that grows with the file; the decoder limits
// its own CPU time and address space (768 MB) before it reads the file.
// A child that fails, crashes, runs out of memory or out of time, or
// answers more than a file of its size can hold, means the
// file is damaged: the library's faults never reach the program.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dcDecoder {

enum class Outcome { read, damaged, unavailable };

// Runs the decoder with the arguments, input on its standard input; its
// standard output in `output` when it read the file. `inputSize` (the
// file's size when the decoder reads a path) sets the time limit and the
// most the answer may hold (answerLimit); a longer answer, like a child
// that fails, means the file is damaged.
Outcome run(const QStringList& arguments, const QByteArray& input, qint64 inputSize, QByteArray& output);
Outcome run(const QStringList& arguments, const QByteArray& input, qint64 inputSize, qint64 maxAnswer,
            QByteArray& output);

// Bytes the decoder may answer for a file of that size.
qint64 answerLimit(qint64 inputSize);

// Milliseconds of processor time the decoder may spend on a file of that
// size; the time it waits for the processor on a busy machine is not
// counted (a decoder that gets none for a minute is taken as hung).
int timeLimitMs(qint64 inputSize);

// The decoder beside the program, else the one of this build; empty when
// there is none.
QString decoderPath();

} // namespace dcDecoder
