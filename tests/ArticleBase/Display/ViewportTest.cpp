/*
 * Checks the extent of a viewport and the two queues from which it serves idle work. Each Job runs
 * a function of the test as its step: the return value says whether it did real work, and bMore
 * whether it wants another turn. The steps write to a log, so the order of service can be read
 * from one string.
 */
#include "support/Box.h"
#include "support/TestViewport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// An item whose idle step is a function of the test.
class Job : public Box {
public:
    using Step = std::function<bool(bool& bMore)>;

    explicit Job(Step _sStep) : Box({}), sStep(std::move(_sStep)) {}
    bool DoIdleWork(bool& bMore) override { return sStep(bMore); }

private:
    Step sStep;
};

/// Writes its name at each turn, and leaves its queue after nTurns of them.
Job::Step Logging(std::string& sLog, char cName, bool bWorks, int nTurns) {
    // The turns are counted in the function's own copy of nTurns, which therefore has to be
    // mutable; the log is shared.
    return [=, &sLog](bool& bMore) mutable {
        sLog += cName;
        bMore = --nTurns > 0;
        return bWorks;
    };
}

} // namespace

TEST(Viewport, TakesItsExtentFromItsAreaOrElseFromTheDevice) {
    TestViewport sView({640, 480});
    EXPECT_EQ(sView.GetExtent(), (ItemSize{640, 480}));
    sView.sDeviceSize = {300, 200};
    EXPECT_EQ(sView.GetExtent(), (ItemSize{640, 480}));
    sView.UpdateExtent();
    EXPECT_EQ(sView.GetExtent(), (ItemSize{300, 200}));

    sView.MakePrinter(4);
    sView.SetArea({1.0F, 0.5F, 6.33F, 9.0F});
    EXPECT_EQ(sView.GetOrigin(), (_POINT{288, 144}));
    // The area is given in units of 288 pixels here: 6.33 * 288 is 1823.04, cut to 1823.
    EXPECT_EQ(sView.GetExtent(), (ItemSize{1823, 2592}));

    sView.SetArea({1.0F, 0.5F, 0.0F, 9.0F});
    // An area without width does not count, and its origin is dropped with it.
    EXPECT_EQ(sView.GetOrigin(), _POINT());
    EXPECT_EQ(sView.GetExtent(), (ItemSize{300, 200}));
}

TEST(Viewport, ServesUrgentItemsFirstAndStopsAtTheFirstThatWorks) {
    std::string sLog;
    Job sWaiting(Logging(sLog, 'w', false, 3));
    Job sBusy(Logging(sLog, 'B', true, 2));
    Job sPatient(Logging(sLog, 'P', true, 1));
    TestViewport sView;
    sView.QueueItem(&sPatient, false);
    sView.QueueItem(&sWaiting, true);
    sView.QueueItem(&sBusy, true);
    sView.QueueItem(&sWaiting, true);

    for (int nStep = 0; nStep < 5; ++nStep) {
        const bool bWorked = sView.ProcessQueuedItem();
        sLog += bWorked ? "+" : "-";
    }
    // An item that did no work lets the next urgent one run. sPatient waits until the urgent queue
    // is empty at the start of a step, so the third step ends at "w-". Queueing sWaiting twice
    // gives it no extra turns.
    EXPECT_EQ(sLog, "wB+wB+w-P+-");
}

TEST(Viewport, ForgetsAnItemWhoseOwnStepClearsTheQueues) {
    TestViewport sView;
    int nTurns = 0;
    Job sJob([&](bool& /*bMore*/) {
        ++nTurns;
        sView.ClearQueues();
        return false;
    });
    sView.QueueItem(&sJob, true);
    sView.ProcessQueuedItem();
    sView.ProcessQueuedItem();
    EXPECT_EQ(nTurns, 1);
}
