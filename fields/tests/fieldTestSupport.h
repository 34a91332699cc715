#pragma once
// A draw context standing on a label of a print job, with the document's
// database link, its record and copies as a print job sets them.
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "testsupport/sqliteRecords.h"

#include <QTemporaryDir>
#include <memory>

namespace fieldtests {

struct Job {
    QTemporaryDir folder;
    clsDrawContext context;

    explicit Job(bool linked = false, int32_t copies = 1)
    {
        context.setDocument(std::make_shared<clsDocument>());
        context.setDrawMode(clsDrawContext::dmLiveData);
        context.getPrintContext().setLinkedWithDB(linked);
        context.getPrintContext().setCopies(copies);
        // A bound job prints every record of its twenty.
        if (linked)
            context.getDataSet().setRecords(testrecords::peopleRecords(folder.path(), 20));
    }
    // The label now printing; with a link, the record it belongs to.
    clsDrawContext& at(int32_t label, int32_t record = 0)
    {
        context.getPrintContext().getLabelCounter().setNowPrinting(label);
        if (const auto records = context.getDataSet().getRecords()) {
            EXPECT_TRUE(records->setAbsolutePosition(record)) << record;
        }
        return context;
    }
};

} // namespace fieldtests
