#include "tools/match/net_run.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "netplay/tcp_wire.h"
#include "tools/match/news_forwarder.h"

namespace mt {
namespace {

// Hands what the wire brings to the session and lets the machine play on
// after each piece of news.
class Runner : public NewsForwarder {
 public:
  Runner(const NetRunOptions& options, QCoreApplication& app) : options_(options), app_(app) {}

  void Use(NetParticipant& participant) { participant_ = &participant; }


  void Start() {
    if (options_.pauseMs > 0) {
      passTimer_.callOnTimeout([this] {
        participant_->StepOnce();
        Report();
      });
      passTimer_.start(options_.pauseMs);
    }
  }

  net::WireListener& Under() override { return participant_->Listener(); }
  void After() override {
    NetParticipant& p = *participant_;
    if (options_.host && p.CanStart() && p.SeatedClients() >= options_.clients) p.StartGame();
    if (options_.pauseMs == 0) p.Step();
    Report();
  }

 private:
  void Report() {
    NetParticipant& p = *participant_;
    const int deal = p.Game().deal.DealsThisGame;
    if (deal != shownDeal_ && p.Game().deal.Phase != DealPhase::None) {
      shownDeal_ = deal;
      std::printf("deal %d\n", deal);
    }
    for (; shownLog_ < p.Log().size(); ++shownLog_) std::printf("%s\n", p.Log()[shownLog_].c_str());
    std::fflush(stdout);
    KeepRejoinTimers();
    if (p.Finished()) app_.quit();
  }

  void KeepRejoinTimers() {
    NetParticipant& p = *participant_;
    std::erase_if(rejoin_, [&p](const auto& entry) {
      return std::find(p.AwaySeats().begin(), p.AwaySeats().end(), entry.first) == p.AwaySeats().end();
    });
    for (const int seat : p.AwaySeats()) {
      if (rejoin_.count(seat)) continue;
      auto timer = std::make_unique<QTimer>();
      timer->setSingleShot(true);
      timer->callOnTimeout([this, seat] {
        participant_->RejoinTimeUp(seat);
        Report();
      });
      timer->start(net::kRejoinWaitMs);
      rejoin_[seat] = std::move(timer);
    }
  }

  const NetRunOptions& options_;
  QCoreApplication& app_;
  NetParticipant* participant_ = nullptr;
  QTimer passTimer_;
  std::map<int, std::unique_ptr<QTimer>> rejoin_;
  int shownDeal_ = 0;
  std::size_t shownLog_ = 0;
};

void PrintResults(const NetParticipant& p, double seconds) {
  const PerSeat<SeatTally> seats = p.SeatsInSeatOrder();
  std::printf("rule: %s\n", p.Game().deal.FiguresHavePoints ? "figures have points" : "classic");
  std::printf("%-6s %8s %8s %8s %8s\n", "seat", "points", "cards", "clubs", "special");
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatTally& s = seats[seat];
    std::printf("%-6d %8ld %8ld %8ld %8ld\n", seat, s.points, s.cards, s.clubs, s.specials);
  }
  std::printf("No move: %d of %d deals\n", p.Tally().blocked, p.Tally().deals);
  // The speed is this process's own; the closing line is the game's, the
  // same on every machine.
  std::printf("seat=%d deals_per_s=%.0f\n", p.OwnSeat(), seconds > 0 ? p.Tally().deals / seconds : 0.0);
  std::printf("%s\n", p.ClosingLine().c_str());
}

}  // namespace

int RunNetGame(const NetRunOptions& options) {
  int argc = 1;
  char name[] = "mervolina-match";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  Runner runner(options, app);

  std::unique_ptr<net::TcpHostWire> hostWire;
  std::unique_ptr<net::TcpClientWire> clientWire;
  net::Wire* wire = nullptr;
  if (options.host) {
    hostWire = std::make_unique<net::TcpHostWire>(runner);
    wire = hostWire.get();
  } else {
    clientWire = std::make_unique<net::TcpClientWire>(runner);
    wire = clientWire.get();
  }
  NetParticipant participant(options.host ? NetParticipant::Role::Host : NetParticipant::Role::Client, *wire,
                             options.play);
  runner.Use(participant);

  if (hostWire) {
    std::string error;
    if (!hostWire->Listen(static_cast<quint16>(options.port), &error)) {
      std::fprintf(stderr, "mervolina-match: cannot listen on port %d: %s\n", options.port, error.c_str());
      return 1;
    }
    std::printf("listening on port %u\n", static_cast<unsigned>(hostWire->Port()));
    std::fflush(stdout);
  } else {
    clientWire->Connect(QString::fromStdString(options.hostAddress), static_cast<quint16>(options.port),
                        net::kConnectTimeoutMs);
  }

  const auto start = std::chrono::steady_clock::now();
  runner.Start();
  app.exec();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (participant.Failed()) {
    std::fprintf(stderr, "mervolina-match: %s\n", participant.Failure().c_str());
    return 1;
  }
  PrintResults(participant, seconds);
  return 0;
}

}  // namespace mt
