#include "records/welcome_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "records/ok_button.h"
#include "util/blanks.h"
#include "util/cp1251.h"
#include "util/durable_file.h"

namespace mt {
namespace {

constexpr int kWidth = 400;
constexpr int kMargin = 20;
constexpr int kFieldWidth = kWidth - 2 * kMargin;
constexpr int kLabelHeight = 22;
constexpr int kEditHeight = 28;
// Each label with its field below it.
constexpr int kRowTop = 12;
constexpr int kRowHeight = kLabelHeight + kEditHeight + 8;
// Two lines, for the longer messages of some languages.
constexpr int kStatusTop = kRowTop + 3 * kRowHeight + 2;
constexpr int kStatusHeight = 42;
constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 20;
constexpr int kButtonTop = kWelcomeLocalHeight - kButtonHeight - 20;
static_assert(kStatusTop + kStatusHeight <= kButtonTop, "the status line overlaps the buttons");

constexpr std::array<Message, 3> kLabelTexts = {msg::EnterYourName, msg::EnterYourPassword,
                                                msg::AndOnceAgainForCheck};

Message MessageOf(WelcomeFault fault) {
  switch (fault) {
    case WelcomeFault::IncorrectName: return msg::IncorrectName;
    case WelcomeFault::NameTaken: return msg::TheClubAlreadyHasAPlayer;
    case WelcomeFault::PasswordsDiffer: return msg::ThePasswordsDoNotCoincide;
    case WelcomeFault::IncorrectPassword: return msg::TheIncorrectPassword;
  }
  return msg::IncorrectName;
}

// Typed passwords show as '#', as the rest of the program's windows do.
class HashEchoStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QString FromCp1251(std::string_view bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

// Every line free: a new player may start before the list exists.
PlayerList FreeList() {
  PlayerList list;
  list.members.fill(EmptyMemberLine());
  return list;
}

std::optional<PlayerList> ReadList(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostPlayerListBytes);
  if (!bytes) return std::nullopt;
  ParsedPlayerList parsed = ParsePlayerList(*bytes);
  if (parsed.fault) return std::nullopt;
  return std::move(parsed.list);
}

}  // namespace

TFormPassword::TFormPassword(const WelcomeRequest& request, const PlayerList& list, const std::string& lastName,
                             const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      request_(request),
      list_(list),
      status_(new QLabel(this)),
      ok_(new TZorCardsButton(this)),
      cancel_(new TZorCardsButton(this)) {
  setObjectName("FormPassword");
  setFixedSize(kWidth, kWelcomeLocalHeight);
  for (std::size_t row = 0; row < edits_.size(); ++row) {
    const QString number = QString::number(row + 1);
    const int top = kRowTop + static_cast<int>(row) * kRowHeight;
    labels_[row] = new QLabel(this);
    labels_[row]->setObjectName("Label" + number);
    labels_[row]->setGeometry(kMargin, top, kFieldWidth, kLabelHeight);
    labels_[row]->setFont(ProgramFont("Arial", 15));
    edits_[row] = new QLineEdit(this);
    edits_[row]->setObjectName("Edit" + number);
    edits_[row]->setGeometry(kMargin, top + kLabelHeight, kFieldWidth, kEditHeight);
    edits_[row]->setFont(ProgramFont("Arial", 16));
    // A new entry makes the last complaint stale.
    connect(edits_[row], &QLineEdit::textEdited, status_, &QWidget::hide);
  }
  edits_[0]->setMaxLength(kNameLimit);
  auto* hashEcho = new HashEchoStyle;
  // Made after the fields, so that it outlives them as the window's children go.
  hashEcho->setParent(this);
  for (QLineEdit* password : {edits_[1], edits_[2]}) {
    password->setMaxLength(kPasswordLimit);
    password->setEchoMode(QLineEdit::Password);
    password->setStyle(hashEcho);
  }

  status_->setObjectName("Label4");
  status_->setGeometry(kMargin, kStatusTop, kFieldWidth, kStatusHeight);
  status_->setAlignment(Qt::AlignCenter);
  status_->setWordWrap(true);
  status_->setFont(ProgramFont("Arial", 15, true));
  QPalette statusPalette = status_->palette();
  statusPalette.setColor(QPalette::WindowText, QColor(192, 0, 0));
  status_->setPalette(statusPalette);
  status_->hide();

  const int buttonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
  ok_->setObjectName("Button1");
  ok_->setGeometry(buttonsLeft, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*ok_, design);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TFormPassword::TryAccept);
  cancel_->setObjectName("Button2");
  cancel_->setGeometry(buttonsLeft + kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*cancel_, design);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  if (AsksNewName(request_)) {
    edits_[0]->setText(FromCp1251(PrefilledName(lastName)));
    edits_[0]->setFocus();
  } else {
    const LoadedPlayer member = PlayerFromMemberLine(list_.members[static_cast<std::size_t>(request_.slot - 1)]);
    edits_[0]->setText(FromCp1251(WithoutTrailingBlanks(member.name)));
    for (std::size_t row : {0u, 2u}) {
      labels_[row]->setEnabled(false);
      edits_[row]->setEnabled(false);
    }
    edits_[1]->setFocus();
  }
  Relabel();
}

void TFormPassword::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormPassword::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormPassword::Relabel() {
  setWindowTitle(QText(msg::Welcome));
  for (std::size_t row = 0; row < labels_.size(); ++row) labels_[row]->setText(QText(kLabelTexts[row]));
  // The caption is the same in every language; the tables have no entry for it.
  ok_->setText(QStringLiteral("Ok"));
  cancel_->setText(QText(msg::Cancel));
  if (fault_) status_->setText(QText(MessageOf(*fault_)));
}

void TFormPassword::TryAccept() {
  const WelcomeEntry entry{edits_[0]->text().toStdString(), edits_[1]->text().toStdString(),
                           edits_[2]->text().toStdString()};
  const WelcomeCheck check = CheckWelcome(request_, list_, entry);
  if (!check.lastName.empty()) lastName_ = check.lastName;
  fault_ = check.fault;
  if (fault_) {
    ShowFault();
    return;
  }
  result_ = check.result;
  accept();
}

void TFormPassword::ShowFault() {
  Relabel();
  status_->show();
  QLineEdit* field = FieldOf(*fault_) == WelcomeField::Name ? edits_[0] : edits_[1];
  field->setFocus();
  field->selectAll();
}

std::optional<WelcomeResult> ShowWelcome(const WelcomeRequest& request, const std::string& playerListPath,
                                         Options& options, QWidget* parent, std::string* error) {
  std::optional<PlayerList> list = ReadList(playerListPath);
  if (!AsksNewName(request)) {
    const auto fail = [error](std::string why) {
      if (error) *error = std::move(why);
      return std::nullopt;
    };
    if (!list) return fail("cannot read the player list " + playerListPath);
    if (IsEmptyMemberLine(list->members[static_cast<std::size_t>(request.slot - 1)]))
      return fail("member " + std::to_string(request.slot) + " is a free line");
  }
  TFormPassword window(request, list ? *list : FreeList(), options.lastName, options.design, parent);
  window.exec();
  if (!window.LastName().empty()) options.lastName = window.LastName();
  return window.Result();
}

}  // namespace mt
