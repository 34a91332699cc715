/*
 * Maps what the scheduler and the printers report to fixed sentences. The look-ups take a status
 * or a shortened keyword and give its sentence; a value without a row falls back to the text as it
 * came. The sentences are also searched the other way round, by text, to recognise a state message
 * that already says one of them. Rows may share a sentence, since a refusal drops a text it has
 * already told.
 */
#pragma once
// The words for the print scheduler's answers and the printers' state
// reasons, each a row of the print texts' catalogue.
#include <QStringView>
#include <cups/ipp.h>

namespace modSchedulerReasons {

// A stopped queue whose state message says the same, in whatever case and with or without the full
// stop, is told this once.
inline constexpr QStringView kStopped = u"The printer is stopped.";
inline constexpr QStringView kNotAccepting = u"The printer is not accepting jobs.";
inline constexpr QStringView kNotKnown = u"The print scheduler does not know this printer.";
// The lead of a state message the printer's driver or an administrator set.
inline constexpr QStringView kPrinterSays = u"The printer reports: {%s}";

struct StatusWords {
    ipp_status_t status;
    QStringView text;
};

// Two statuses that mean the same to the user have the same words. A status missing here is told
// in the scheduler's own text when the queue is known.
inline constexpr StatusWords kStatusWords[] = {
    {IPP_STATUS_ERROR_NOT_FOUND, kNotKnown},
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, kNotAccepting},
    {IPP_STATUS_ERROR_NOT_AUTHENTICATED, u"The print scheduler asks for a user name and password."},
    {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, u"The print scheduler asks for a user name and password."},
    {IPP_STATUS_ERROR_FORBIDDEN, u"You are not allowed to print on this printer."},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, u"You are not allowed to print on this printer."},
    {IPP_STATUS_ERROR_JOB_CANCELED, u"The job was cancelled."},
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, u"The print scheduler cannot be reached."},
    {IPP_STATUS_ERROR_BUSY, u"The printer is busy."},
};

// A state reason by its keyword without its "-error", "-warning" or
// "-report" end.
struct Reason {
    const char* keyword;
    QStringView text;
};

// Keywords must be lower case: a state message is lowered before the look-up and the comparison is
// exact. "Media-Empty-Error" as a message becomes "media-empty" and gives the sentence about
// paper.
inline constexpr Reason kReasons[] = {
    {"media-empty", u"The printer is out of paper."},
    {"media-needed", u"The printer asks for paper to be loaded."},
    {"media-jam", u"The paper is jammed in the printer."},
    {"media-low", u"The printer is running low on paper."},
    {"toner-low", u"The printer is running low on toner."},
    {"toner-empty", u"The printer is out of toner."},
    {"marker-supply-low", u"The printer is running low on ink or ribbon."},
    {"marker-supply-empty", u"The printer is out of ink or ribbon."},
    {"marker-waste-full", u"The printer's waste container is full."},
    {"door-open", u"A door or cover of the printer is open."},
    {"cover-open", u"A door or cover of the printer is open."},
    {"interlock-open", u"A door or cover of the printer is open."},
    {"input-tray-missing", u"A paper tray of the printer is missing."},
    {"output-area-full", u"The printer's output tray is full."},
    {"offline", u"The printer is offline."},
    {"paused", u"The printer is paused."},
    {"moving-to-paused", u"The printer is paused."},
    {"shutdown", u"The printer is switched off."},
    {"timed-out", u"The printer did not answer in time."},
    {"connecting-to-device", u"The print scheduler is still connecting to the printer."},
    {"spool-area-full", u"The print scheduler has no room left for jobs."},
    {"cups-missing-filter", u"The printer's driver lacks a program it needs."},
};

// Keywords that tell of no trouble.
inline constexpr const char* kQuietReasons[] = {
    "none",
    "cups-waiting-for-job-completed",
};

} // namespace modSchedulerReasons
