/*
 * Moves edit steps between an undo and a redo stack. A new step goes on the undo stack; undo and
 * redo apply the front step to the document and then pass it to the other stack. Each of these
 * changes, and clearing too, marks the document as needing to be saved.
 */
#include "designer/surface/clsEditHistory.h"

void clsEditHistory::setUndoLevel(int32_t level)
{
    // 0 or 26 gives the default of 10, not the nearest limit.
    m_level = level >= 1 && level <= kMaximumLevel ? level : kDefaultLevel;
}

void clsEditHistory::trimToLevel()
{
    while (static_cast<int32_t>(m_backward.size()) > m_level)
        m_backward.pop_back();
}

void clsEditHistory::pushOperation(EditOperationPtr operation)
{
    if (!operation)
        return;
    m_backward.push_front(std::move(operation));
    trimToLevel();
    // The undone steps belong to a state this new step has replaced.
    m_forward.clear();
    m_needToSave = true;
}

bool clsEditHistory::undoLastOperation(clsDocument& document)
{
    if (m_backward.empty() || !m_backward.front()->undoOperation(document))
        return false;
    // Copied before the pop, which destroys the front element.
    m_forward.push_front(m_backward.front());
    m_backward.pop_front();
    m_needToSave = true;
    return true;
}

bool clsEditHistory::redoLastUndo(clsDocument& document)
{
    if (m_forward.empty() || !m_forward.front()->redoOperation(document))
        return false;
    m_backward.push_front(m_forward.front());
    m_forward.pop_front();
    // The level may have been lowered meanwhile: 8 steps and a level of 5 make 9 after the redo,
    // then 5.
    trimToLevel();
    m_needToSave = true;
    return true;
}

void clsEditHistory::clearHistory()
{
    m_backward.clear();
    m_forward.clear();
    m_needToSave = true;
}

void clsEditHistory::clearHistoryOfBackLayers()
{
    auto dropBack = [](std::deque<EditOperationPtr>& stack) {
        std::erase_if(stack, [](const EditOperationPtr& op) {
            // A rescale concerns the whole document, so it stays whatever side it carries.
            return op->getOperationType() != clsEditOperation::RescaleDocument &&
                   op->getDesignSide() == DesignSide::back;
        });
    };
    dropBack(m_backward);
    dropBack(m_forward);
    m_needToSave = true;
}

int32_t clsEditHistory::getPreviousOperationType() const
{
    return m_backward.empty() ? 0 : m_backward.front()->getOperationType();
}

int32_t clsEditHistory::getNextOperationType() const
{
    return m_forward.empty() ? 0 : m_forward.front()->getOperationType();
}
