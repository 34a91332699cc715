#pragma once
// A message box that shows nothing: it records each box and answers from a
// queue of scripted replies, else with the default button of the style.
#include "texts/infMessageBox.h"

#include <deque>
#include <vector>

class clsRecordingMessageBox : public infMessageBox {
public:
    struct Shown {
        QString text;
        int32_t style = 0;
        QString title;
    };

    int32_t show(const QString& text, int32_t style, const QString& title) override;

    void queueReply(int32_t result) { m_replies.push_back(result); }
    const std::vector<Shown>& shown() const { return m_shown; }
    const Shown& last() const { return m_shown.back(); }
    void clear();

private:
    std::vector<Shown> m_shown;
    std::deque<int32_t> m_replies;
};

namespace modMessageBox {
// The recording service in force, installing a fresh one when another
// service is installed; tests call it to read what was shown.
clsRecordingMessageBox& recorder();
} // namespace modMessageBox
