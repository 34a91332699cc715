#pragma once
// Encoding a card's magnetic stripe. Each card printer type has its own
// track commands (header, data, trailer) and its own channel to the
// encoder: the commands go to the printer as a raw job ahead of the card
// (the printer's queue, or beside the file the printer prints to). A
// printer without a stripe encoder, or data holding a character the
// printer's commands use, gets no stripe: the encoding is refused with a
// message, and the track data is never drawn as visible text on the card.
// The filters here give a track's usable characters and data length; the
// lengths leave room for the start and end sentinels and the check
// character the encoder adds.
#include <QByteArray>
#include <QString>
#include <cstdint>

class clsDrawContext;

namespace modMagStripe {

enum class Channel { none, rawCommands };

// The channel of a printer type to its stripe encoder.
Channel channelFor(int32_t printerType);
// The header of a track's command; empty without a command or outside
// tracks 1 to 3.
QString getTrackCommandHeader(int32_t track, int32_t printerType, int32_t coercivity);
QString getTrackCommandTrailer(int32_t printerType);
// The characters the type's commands use, refused inside data.
QString getDelimiters(int32_t printerType);
// The first character of the text the type's commands use; null when none.
QChar findDelimiter(int32_t printerType, const QString& text);
// One track's command: header, data and trailer; empty without a command.
QByteArray buildTrackCommand(int32_t printerType, int32_t track, const QString& text, int32_t coercivity);
// The commands of the non-empty tracks, track 1 first. Empty when the type
// has none; refusal (when given) says why nothing may be sent.
QByteArray buildStripeCommands(int32_t printerType, const QString& track1, const QString& track2,
                               const QString& track3, int32_t coercivity, QString* refusal = nullptr);

// The characters a track takes under a standard (0 ISO, 1 custom), as one
// text, and the most data characters it holds.
QString getUsableChars(int32_t encodingStandard, int32_t track);
int32_t getMaxLength(int32_t encodingStandard, int32_t track);
QString refineTrackData(const QString& text, int32_t encodingStandard, int32_t track);

// Encodes the tracks (already refined; an empty text is not encoded) for
// the card the context prints, through the printer type's channel. True
// when the commands were sent or there was nothing to send; false (after a
// message) when the stripe was refused or could not be sent. queuedJob
// (when given) gets the scheduler's id of the stripe job a CUPS queue
// took, 0 for none.
bool encodeMagStripe(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                     int32_t coercivity, int32_t* queuedJob = nullptr);
// Takes back a stripe job the context's printer queue took, when its card
// did not follow it (the printer would encode it on the next card it
// feeds): what became of it, in the user's words.
QString withdrawStripe(const clsDrawContext& context, int32_t queuedJob);

// Writes a card's stripe commands into the side file beside a printed
// file: the first card of a job makes the file anew at path (replacing,
// never following, a link or file there), the later ones add to it. A
// link or anything but a regular file at path is refused; error says why.
bool writeSideFile(const QString& path, const QByteArray& commands, bool first, QString& error);

} // namespace modMagStripe
