#pragma once
// A fault sweep over one journey: play it once recording its requests, then play it again once for
// each (request, fault kind), each time in a fresh process, sandbox and profile, with the fault
// on that request alone. Each replay must pass the checks that follow a fault.
#include <QString>
#include <QStringList>

struct SweepOptions {
    QString journey;
    QStringList childArguments; // passed on to every play of the journey
    bool full = false;          // every request with every kind; otherwise one kind a request shape
    // Stop starting replays after this long. On a busy machine a betting journey's replays take
    // about 350 s; the last replay (at most 150 s) still ends inside the test's 600 s.
    double budgetSeconds = 420;
    quint32 seed = 1; // which kind each request shape gets when sampling
    int jobs = 2;
};

int runSweep(const SweepOptions& options);
