/*
 * Decides whether one kind of request came before another by comparing where each first appears in
 * the list, and spells out the whole list when the order does not hold.
 */
#include "RequestOrder.h"

namespace driver {
namespace {

qsizetype firstWith(const QList<SeenRequest>& seen, const QString& text) {
    for (qsizetype i = 0; i < seen.size(); ++i)
        if (seen[i].target.contains(text)) return i;
    return -1;
}

} // namespace

QString orderFault(const QList<SeenRequest>& seen, const QString& first, const QString& then) {
    const qsizetype a = firstWith(seen, first);
    const qsizetype b = firstWith(seen, then);
    // Positions 0 and 2 pass; equal positions mean a single address has both texts, which proves
    // no order.
    if (a >= 0 && b >= 0 && a < b) return {};
    QString fault;
    if (a < 0 && b < 0)
        fault = QStringLiteral("no request has \"%1\" or \"%2\" in its address").arg(first, then);
    else if (a < 0)
        fault = QStringLiteral("no request has \"%1\" in its address").arg(first);
    else if (b < 0)
        fault = QStringLiteral("no request has \"%1\" in its address").arg(then);
    else if (a == b)
        fault = QStringLiteral("the first request for \"%1\" is also the first for \"%2\"").arg(first, then);
    else
        fault = QStringLiteral("\"%1\" came in before \"%2\"").arg(then, first);
    fault += QStringLiteral("; the sandbox saw, in order:");
    if (seen.isEmpty()) fault += QStringLiteral(" nothing");
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const SeenRequest& r = seen[i];
        // Method and address are filled in last and in one call, so a percent code such as %20 in
        // an address is not taken for a place marker.
        fault += QStringLiteral("\n    %1 %2 ms %3 %4").arg(i + 1, 3).arg(r.ms, 6).arg(r.method, r.target);
        if (i == a) fault += QStringLiteral("   <- first \"%1\"").arg(first);
        if (i == b) fault += QStringLiteral("   <- first \"%1\"").arg(then);
    }
    return fault;
}

} // namespace driver
