#pragma once
// The features that earlier folders call, filled in by the app's wiring. A null port means the
// feature is absent (a test, a workbench); callers skip it.
namespace hn {

class AccountPort;
class BetSlipPort;
class BookmakerPort;
class ComputePort;
class PaddockPort;
class RaceCardPort;
class RaceListPort;
class SearchPort;
class SimulationPort;
class TipsPort;

struct Ports {
    ComputePort* compute = nullptr;
    BookmakerPort* bookmaker = nullptr;
    AccountPort* account = nullptr;
    BetSlipPort* betSlip = nullptr;
    RaceCardPort* raceCard = nullptr;
    TipsPort* tips = nullptr;
    SearchPort* search = nullptr;
    RaceListPort* raceList = nullptr;
    SimulationPort* simulation = nullptr;
    PaddockPort* paddock = nullptr;
};

} // namespace hn
