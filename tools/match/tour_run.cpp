#include "tools/match/tour_run.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "club/http_poster.h"
#include "club/tour_lobby.h"
#include "netplay/tcp_wire.h"
#include "tools/match/news_forwarder.h"
#include "tools/match/tour_participant.h"

namespace mt {
namespace {

// Three players started together reach the club in any order, and seats
// fill 1, 2, 3: a seat whose turn has not come is asked for again.
constexpr int kSeatTries = 300;
constexpr unsigned long kSeatRetryMs = 100;

// The first free seat of the table whose turn it is, taken for the member;
// the error when none could be had.
std::optional<SeatTicket> TakeSeat(ClubPoster& poster, const TourRunOptions& options, std::string* error) {
  for (int attempt = 0; attempt < kSeatTries; ++attempt) {
    const std::optional<TourTables> tables = ReadTourTables(poster);
    if (!tables) {
      *error = "the club's tables cannot be read";
      return std::nullopt;
    }
    const TZorTable3& table = (*tables)[static_cast<std::size_t>(options.table - 1)];
    int seat = 0;
    for (int s = 1; s <= kTourSeats && seat == 0; ++s)
      if (SeatIsFree(table.seats[static_cast<std::size_t>(s - 1)])) seat = s;
    if (seat != 0) {
      TZorClient own;
      own.nick = options.nick;
      const SeatWriteAnswer answer =
          WriteSeat(poster, options.table, seat, SeatCan::Take, own, options.nick, options.password);
      if (answer.result == SeatWrite::Done) {
        const std::optional<TourGameServer> server = GameServerOf((*tables)[0]);
        std::optional<SeatTicket> ticket = server ? TicketTo(*server, options.table, seat) : std::nullopt;
        if (!ticket) {
          *error = "the club names no game server a connection can be opened to";
          return std::nullopt;
        }
        ticket->token = answer.token;
        return ticket;
      }
      if (answer.result == SeatWrite::SameAddress) {
        *error = "another seat of the table was taken from this address";
        return std::nullopt;
      }
      if (answer.result == SeatWrite::Failed) {
        *error = "the club refused the seat (nick or password?)";
        return std::nullopt;
      }
    }
    QThread::msleep(kSeatRetryMs);
  }
  *error = "no seat of table " + std::to_string(options.table) + " became free";
  return std::nullopt;
}

// Hands what the wire brings to the seat and lets it play on after each
// piece of news.
class Runner : public NewsForwarder {
 public:
  Runner(QCoreApplication& app, int pauseMs) : app_(app), pauseMs_(pauseMs) {}
  void Use(TourParticipant& participant) { participant_ = &participant; }


  void Start() {
    if (pauseMs_ == 0) return;
    passTimer_.callOnTimeout([this] {
      participant_->Step();
      Report();
    });
    passTimer_.start(pauseMs_);
  }

 private:
  net::WireListener& Under() override { return participant_->Listener(); }
  void After() override {
    if (pauseMs_ == 0) participant_->Step();
    Report();
  }
  void Report() {
    if (participant_->GameBegun() && !shownBegun_) {
      shownBegun_ = true;
      std::printf("game begins\n");
      std::fflush(stdout);
    }
    if (participant_->Finished()) app_.quit();
  }

  QCoreApplication& app_;
  int pauseMs_;
  TourParticipant* participant_ = nullptr;
  QTimer passTimer_;
  bool shownBegun_ = false;
};

}  // namespace

int RunTournamentGame(const TourRunOptions& options) {
  int argc = 1;
  char name[] = "mervolina-match";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  HttpClubPoster poster(
      QString::fromStdString("http://" + options.clubHost + ":" + std::to_string(options.clubPort) + "/"));
  std::string error;
  const std::optional<SeatTicket> taken = TakeSeat(poster, options, &error);
  if (!taken) {
    std::fprintf(stderr, "mervolina-match: %s\n", error.c_str());
    return 1;
  }
  std::printf("seat %d of table %d, game server %s:%d\n", taken->seat, options.table, taken->address.c_str(),
              taken->port);
  std::fflush(stdout);

  Runner runner(app, options.pauseMs);
  net::TcpClientWire wire(runner);
  TourParticipant participant(wire, taken->seat, taken->token, options.nick);
  runner.Use(participant);
  wire.Connect(QString::fromStdString(taken->address), static_cast<quint16>(taken->port), net::kConnectTimeoutMs);
  runner.Start();
  app.exec();
  if (participant.Failed()) {
    std::fprintf(stderr, "mervolina-match: %s\n", participant.Failure().c_str());
    return 1;
  }
  std::printf("%s\n", participant.ClosingLine().c_str());
  return 0;
}

}  // namespace mt
