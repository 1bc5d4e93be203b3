// hoofnote-drive: plays a journey from a file or standard input against the real app.
#include "Journey.h"
#include "Sweep.h"
#include "app/AppStart.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// Takes in the statically linked QML module's plugin. Without this reference the linker may drop
// it, and the QML engine would not find the module at run time.
Q_IMPORT_QML_PLUGIN(Hoofnote_AppPlugin)

int main(int argc, char* argv[]) {
    // Started as the app's own main starts it, so that a journey under X draws as the app does.
    const auto application = hn::startApplication(argc, argv);
    // The list keeps the shape of a command line, program name first, because it is handed to
    // AppOptions::parse below in place of the real arguments.
    QStringList appArguments{QCoreApplication::arguments().first()};
    JourneyOptions options;
    // This default is fixed when the driver is built; --sandbox-bin replaces it.
    options.sandboxBinary = QStringLiteral(HOOFNOTE_SANDBOX_BINARY);
    QString journeyFile;
    SweepOptions sweep;
    bool sweeping = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // A sweep passes every option but its own on to each play of the journey.
        const bool sweepOwn = a == QLatin1String("--sweep") || a == QLatin1String("--full") ||
                              a == QLatin1String("--budget") || a == QLatin1String("--seed") ||
                              a == QLatin1String("--jobs");
        if (!sweepOwn && a.startsWith(QLatin1String("--"))) {
            // The option is only noted here. The index does not move, so the chain below still
            // handles the same argument for this process.
            sweep.childArguments << a;
            // A value must travel with its option. If "--settings a.ini" lost its value, the play
            // would take the next argument as the settings file, perhaps the journey itself.
            static const QStringList valued = {
                QStringLiteral("--sandbox-bin"),  QStringLiteral("--sandbox-arg"),
                QStringLiteral("--failure-shot"), QStringLiteral("--size"),
                QStringLiteral("--profile"),      QStringLiteral("--settings")};
            if (valued.contains(a) && i + 1 < args.size()) sweep.childArguments << args[i + 1];
        }
        if (a == QLatin1String("--sweep")) {
            sweeping = true;
        } else if (a == QLatin1String("--full")) {
            sweep.full = true;
        } else if (a == QLatin1String("--budget") && i + 1 < args.size()) {
            // Text that is not a number becomes 0, and with a budget of 0 runSweep makes the clean
            // play but starts no replays.
            sweep.budgetSeconds = args[++i].toDouble();
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            sweep.seed = args[++i].toUInt();
        } else if (a == QLatin1String("--jobs") && i + 1 < args.size()) {
            // A value of 0 or less still gives one play at a time, since runSweep raises it to 1.
            sweep.jobs = args[++i].toInt();
        } else if (a == QLatin1String("--record") && i + 1 < args.size()) {
            options.recordFile = args[++i];
        } else if (a == QLatin1String("--fault-body") && i + 1 < args.size()) {
            options.faultBody = args[++i].toUtf8();
        } else if (a == QLatin1String("--clean-record") && i + 1 < args.size()) {
            options.cleanRecord = args[++i];
        } else if (a == QLatin1String("--allowed-bets") && i + 1 < args.size()) {
            options.allowedBets = args[++i].toInt();
        } else if (a == QLatin1String("--sandbox-bin") && i + 1 < args.size()) {
            options.sandboxBinary = args[++i];
        } else if (a == QLatin1String("--sandbox-arg") && i + 1 < args.size()) {
            options.sandboxArguments << args[++i];
        } else if (a == QLatin1String("--failure-shot") && i + 1 < args.size()) {
            options.failureShot = args[++i];
        } else if (!a.startsWith(QLatin1String("--")) && journeyFile.isEmpty()) {
            // The first argument without two leading dashes is the journey. A lone "-" also lands
            // here and is read as standard input further down.
            journeyFile = a;
        } else {
            // Whatever is left goes to the app's parser: unknown options, a second bare argument,
            // and an option above that came last without its value.
            appArguments << a;
            // These options bring their value along, or the value would be taken for the journey
            // file on the next turn. They must also stand in the list of valued options above.
            if ((a == QLatin1String("--size") || a == QLatin1String("--profile") ||
                 a == QLatin1String("--settings")) &&
                i + 1 < args.size())
                appArguments << args[++i];
        }
    }
    // The sweeping process only starts other plays, so it branches off before the app's options
    // are parsed or a journey is read.
    if (sweeping) {
        if (journeyFile.isEmpty()) {
            std::fprintf(stderr, "--sweep takes a journey file\n");
            return 2;
        }
        sweep.journey = journeyFile;
        return runSweep(sweep);
    }
    QString error;
    const auto appOptions = hn::AppOptions::parse(appArguments, &error);
    if (!appOptions) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    options.app = *appOptions;
    // Any non-empty HOOFNOTE_VERBOSE turns the output on, for the app and the sandbox together.
    options.app.quiet = qEnvironmentVariableIsEmpty("HOOFNOTE_VERBOSE");
    if (options.app.quiet) options.sandboxArguments << QStringLiteral("--quiet");
    // A journey sees the same racing world whenever it runs, unless it names its own time
    // (HOOFNOTE_SANDBOX_NOW changes the default).
    if (!options.sandboxArguments.contains(QStringLiteral("--now")))
        options.sandboxArguments << QStringLiteral("--now")
                                 << qEnvironmentVariable("HOOFNOTE_SANDBOX_NOW",
                                                         QStringLiteral("2026-12-28T14:47:00"));
    // A settings file given by the caller decides what the app talks to, so the sandbox is used
    // only without one.
    options.useSandbox = options.app.settingsFile.isEmpty();

    QFile file;
    if (journeyFile.isEmpty() || journeyFile == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) return 2;
    } else {
        file.setFileName(journeyFile);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(journeyFile));
            return 2;
        }
    }
    // A file that ends in a newline yields one empty line at the end, so the journey has to accept
    // empty lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The picture is named after the journey without its folder: "plays/bet.txt" gives
    // "bet-failure.png" in the working directory.
    if (options.failureShot.isEmpty())
        options.failureShot =
            QFileInfo(journeyFile.isEmpty() ? QStringLiteral("journey") : journeyFile).baseName() +
            QStringLiteral("-failure.png");
    Journey journey(options);
    // The result becomes the exit code, which a sweep reads in its children: 0 is a pass, anything
    // else a failure.
    return journey.run(lines, journeyFile.isEmpty() ? QStringLiteral("stdin") : journeyFile);
}
