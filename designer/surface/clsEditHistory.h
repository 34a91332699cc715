#pragma once
// The undo and redo stacks of one document window, and whether the
// document has changes to save. A step moves to the other stack only when
// it was applied; a step that fails stays where it was, so the stacks never
// claim a state the document is not in.
#include "designer/surface/clsEditOperation.h"

#include <cstdint>
#include <deque>

class clsDocument;

class clsEditHistory {
public:
    static constexpr int32_t kDefaultLevel = 10;
    static constexpr int32_t kMaximumLevel = 25;

    // The number of steps kept; outside 1..25 the default. Lowering it
    // drops the oldest steps at the next push.
    void setUndoLevel(int32_t level);
    int32_t getUndoLevel() const { return m_level; }

    // Records a step that was already applied: it goes on top of the undo
    // stack, the oldest step falls off past the level and the redo stack is
    // emptied.
    void pushOperation(EditOperationPtr operation);
    // False when there was nothing to undo or redo, or the step failed.
    bool undoLastOperation(clsDocument& document);
    bool redoLastUndo(clsDocument& document);
    void clearHistory();
    // Drops every step of a back side (the design became one-sided).
    void clearHistoryOfBackLayers();

    int32_t getBackwardHistoryCount() const { return static_cast<int32_t>(m_backward.size()); }
    int32_t getForwardHistoryCount() const { return static_cast<int32_t>(m_forward.size()); }
    // The kind undo or redo would apply next; 0 for none.
    int32_t getPreviousOperationType() const;
    int32_t getNextOperationType() const;
    // The step undo or redo would apply next; nullptr for none.
    EditOperationPtr previousOperation() const { return m_backward.empty() ? nullptr : m_backward.front(); }
    EditOperationPtr nextOperation() const { return m_forward.empty() ? nullptr : m_forward.front(); }

    void markNeedToSave() { m_needToSave = true; }
    void markSaved() { m_needToSave = false; }
    bool needToSave() const { return m_needToSave; }

private:
    void trimToLevel();

    // Front: the most recent step.
    std::deque<EditOperationPtr> m_backward;
    std::deque<EditOperationPtr> m_forward;
    int32_t m_level = kDefaultLevel;
    bool m_needToSave = false;
};
