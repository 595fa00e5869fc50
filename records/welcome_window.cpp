/*
 * Builds and runs the welcome dialog. The constructor makes the name and password rows, the red
 * status line and OK/Cancel, then the network column and address boxes. Both modes are laid out,
 * and the window is widened only for a network request. Network fields are filtered on each
 * keystroke back to their last accepted text. OK hands an entry to CheckWelcome, which either
 * shows a fault on its field or stores the result and accepts. ShowWelcome fills the request from
 * the options, runs the dialog modally and writes the last name and the accepted network settings
 * back.
 */
#include "records/welcome_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <algorithm>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/hash_echo_style.h"
#include "records/club_list.h"
#include "records/ok_button.h"
#include "util/blanks.h"
#include "util/club_addresses.h"
#include "util/cp1251.h"
#include "util/local_interfaces.h"
#include "util/remote_config_reader.h"

namespace mt {
namespace {

constexpr int kWidth = 400;
constexpr int kMargin = 20;
// 400 - 2 * 20 = 360 pixels, shared by every full-width row of the left column.
constexpr int kFieldWidth = kWidth - 2 * kMargin;
constexpr int kLabelHeight = 22;
constexpr int kEditHeight = 28;
// Each label with its field below it.
constexpr int kRowTop = 12;
// 22 + 28 + 8 = 58, so the three rows start at 12, 70 and 128.
constexpr int kRowHeight = kLabelHeight + kEditHeight + 8;
// Two lines, for the longer messages of some languages.
constexpr int kStatusTop = kRowTop + 3 * kRowHeight + 2;
// The status line starts at 12 + 3 * 58 + 2 = 188 and ends at 230.
constexpr int kStatusHeight = 42;
constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 20;
// 295 - 30 - 20 = 245, which the assertion below keeps clear of the status line's end at 230.
constexpr int kButtonTop = kWelcomeLocalHeight - kButtonHeight - 20;
static_assert(kStatusTop + kStatusHeight <= kButtonTop, "the status line overlaps the buttons");

// Network mode adds a column on the right (the role, the server and the
// deals) and, below the status line, the own addresses.
constexpr int kNetWidth = 660;
constexpr int kNetColumnLeft = kWidth;
// 660 - 400 - 20 = 240 pixels to the right edge margin.
constexpr int kNetColumnWidth = kNetWidth - kNetColumnLeft - kMargin;
constexpr int kRolesHeight = 86;
constexpr int kRoleItemHeight = 26;
// 12 + 86 + 8 = 106; the three rows below the roles end at 106 + 3 * 58 = 280, under the network
// buttons at 405.
constexpr int kNetRowTop = kRowTop + kRolesHeight + 8;
constexpr int kShortFieldWidth = 100;
// 188 + 42 + 10 = 240; this row sits where the local-mode buttons would be, which is why network
// mode moves OK and Cancel down.
constexpr int kAddressRowTop = kStatusTop + kStatusHeight + 10;
constexpr int kHelpWidth = 40;
// 240 + 30 + 8 = 278.
constexpr int kBoxesTop = kAddressRowTop + kButtonHeight + 8;
constexpr int kBoxHeight = 26;
constexpr int kBoxGap = 6;
constexpr int kBoxColumns = 2;
// (360 - 6) / 2 = 177, two boxes with one gap filling the field width.
constexpr int kBoxWidth = (kFieldWidth - kBoxGap) / kBoxColumns;
// 455 - 30 - 20 = 405.
constexpr int kNetButtonTop = kWelcomeNetHeight - kButtonHeight - 20;
static_assert(kNetRowTop + 3 * kRowHeight <= kNetButtonTop, "the right column overlaps the buttons");
// Counts whole rows of two boxes from the first box row down to the buttons.
static_assert(kBoxesTop + (kAddressBoxes / kBoxColumns) * (kBoxHeight + kBoxGap) <= kNetButtonTop,
              "the address boxes overlap the buttons");

// Indexed by row, in the order name, password, repetition.
constexpr std::array<Message, 3> kLabelTexts = {msg::EnterYourName, msg::EnterYourPassword,
                                                msg::AndOnceAgainForCheck};

// Turns the checker's fault into the status text shown in the current language.
Message MessageOf(WelcomeFault fault) {
  switch (fault) {
    case WelcomeFault::IncorrectName: return msg::IncorrectName;
    case WelcomeFault::NameTaken: return msg::TheClubAlreadyHasAPlayer;
    case WelcomeFault::PasswordsDiffer: return msg::ThePasswordsDoNotCoincide;
    case WelcomeFault::IncorrectPassword: return msg::TheIncorrectPassword;
    case WelcomeFault::IncorrectAddress: return msg::IncorrectIPAddress;
    case WelcomeFault::IncorrectPort: return msg::IncorrectPort;
  }
  // Reached only by a value outside the listed faults.
  return msg::IncorrectName;
}

// Names are kept in code page 1251 and are converted to UTF-8 before they become a QString.
QString FromCp1251(std::string_view bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

// Every line free: a new player may start before the list exists.
PlayerList FreeList() {
  PlayerList list;
  list.members.fill(EmptyMemberLine());
  return list;
}

// A saved value comes from the options file; one the field's filter would
// refuse is not offered, or the player could not edit it away.
QString Offered(NetField field, const std::string& saved) {
  return KeepsNetText(field, saved) ? QString::fromStdString(saved) : QString();
}

// Same fonts as the three rows the constructor builds: 15 for labels, 16 for fields.
QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(ProgramFont("Arial", 15));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(ProgramFont("Arial", 16));
  return edit;
}

// The machine's own addresses, then the public one as the club server sees
// it, named after the server it comes from.
std::vector<AddressBox> MachineAddresses() {
  std::vector<AddressBox> found;
  // Each local address has an empty hint.
  for (const std::string& address : ListLocalInterfaces().ownAddresses) found.push_back({address, ""});
  // Only the host part of the club server's URL, used as the public address's tooltip.
  const QString source = QUrl(ClubServerAddress()).host();
  found.push_back({GetPublicAddress().toStdString(), source.toStdString()});
  return found;
}

// Opens the page in the system's default browser.
void OpenRouterHelp() { QDesktopServices::openUrl(QUrl(ClubServerAddress() + "progr/router.html")); }

}  // namespace

TFormPassword::TFormPassword(const WelcomeRequest& request, const PlayerList& list, const std::string& lastName,
                             const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      request_(request),
      list_(list),
      status_(new QLabel(this)),
      ok_(new TZorCardsButton(this)),
      cancel_(new TZorCardsButton(this)),
      roles_(new QGroupBox(this)),
      roleItems_{new QRadioButton(roles_), new QRadioButton(roles_)},
      ipLabel_(MakeLabel(this, "Label5")),
      ip_(MakeEdit(this, "Edit4")),
      portLabel_(MakeLabel(this, "Label6")),
      port_(MakeEdit(this, "Edit5")),
      dealsLabel_(MakeLabel(this, "Label7")),
      deals_(new QSpinBox(this)),
      ownAddresses_(new TZorCardsButton(this)),
      routerHelp_(new TZorCardsButton(this)) {
  setObjectName("FormPassword");
  // The local size; LayOutNetworkControls widens it when the request is for network mode.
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
  // The name limit depends on the request.
  edits_[0]->setMaxLength(NameLimit(request_));
  auto* hashEcho = new HashEchoStyle;
  // Made after the fields, so that it outlives them as the window's children go.
  hashEcho->setParent(this);
  // Both password fields share one style object, owned by the dialog.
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
  // Hidden until a fault is shown; any edit hides it again.
  status_->hide();

  // (400 - 2 * 130 - 20) / 2 = 60, so OK spans 60 to 190 and Cancel 210 to 340.
  const int buttonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
  ok_->setObjectName("Button1");
  ok_->setGeometry(buttonsLeft, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*ok_, design);
  // The default button takes Enter from the name and password fields.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TFormPassword::TryAccept);
  cancel_->setObjectName("Button2");
  cancel_->setGeometry(buttonsLeft + kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*cancel_, design);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // The layout must come after the controls are made, since it places the address boxes created
  // there.
  MakeNetworkControls();
  StyleRecordButton(*ownAddresses_, design);
  StyleRecordButton(*routerHelp_, design);
  LayOutNetworkControls();

  if (AsksNewName(request_)) {
    edits_[0]->setText(FromCp1251(PrefilledName(lastName, NameLimit(request_))));
    edits_[0]->setFocus();
  } else {
    // Slots are 1-based, so slot 1 is `members[0]`; ShowWelcome has already refused a free line.
    const LoadedPlayer member = PlayerFromMemberLine(list_.members[static_cast<std::size_t>(request_.slot - 1)]);
    edits_[0]->setText(FromCp1251(WithoutTrailingBlanks(member.name)));
    // A member only types the password: the name (shown without trailing blanks) and the
    // repetition are disabled.
    for (std::size_t row : {0u, 2u}) {
      labels_[row]->setEnabled(false);
      edits_[row]->setEnabled(false);
    }
    edits_[1]->setFocus();
  }
  // Sets every caption now; showEvent sets them again.
  Relabel();
}

void TFormPassword::MakeNetworkControls() {
  roles_->setObjectName("RadioGroup1");
  roles_->setFont(ProgramFont("Arial", 15));
  for (std::size_t item = 0; item < roleItems_.size(); ++item) {
    roleItems_[item]->setObjectName("RadioButton" + QString::number(item + 1));
    roleItems_[item]->setFont(ProgramFont("Arial", 14));
  }
  // Host is the starting role; ChooseRole below also sets the matching IP field state.
  roleItems_[0]->setChecked(true);
  // A click goes through ChooseRole, so switching roles also resets the IP field.
  connect(roleItems_[0], &QRadioButton::clicked, this, [this] { ChooseRole(NetRole::Host); });
  connect(roleItems_[1], &QRadioButton::clicked, this, [this] { ChooseRole(NetRole::SecondParticipant); });

  // Room for the longest address; the port field takes five digits.
  ip_->setMaxLength(15);
  // Five characters, enough for any port number.
  port_->setMaxLength(5);
  port_->setText(Offered(NetField::Port, request_.savedPort));
  // The saved port is the first text the filter can fall back to.
  keptPort_ = port_->text();
  // Each field is checked after every edit against its own kept text.
  connect(ip_, &QLineEdit::textEdited, this, [this] { FilterNetField(ip_, NetField::Ip, keptIp_); });
  connect(port_, &QLineEdit::textEdited, this, [this] { FilterNetField(port_, NetField::Port, keptPort_); });
  for (QLineEdit* field : {ip_, port_}) {
    connect(field, &QLineEdit::textEdited, status_, &QWidget::hide);
    // Enter in a network field tries OK directly.
    connect(field, &QLineEdit::returnPressed, this, &TFormPassword::TryAccept);
  }

  // The number of deals is the game's, shown and not chosen here.
  deals_->setObjectName("SpinEdit1");
  deals_->setFont(ProgramFont("Arial", 16));
  deals_->setRange(kLeastNetDeals, kMostNetDeals);
  // An out-of-range deal count is clamped, e.g. one above the top shows as `kMostNetDeals`.
  deals_->setValue(std::clamp(request_.deals, kLeastNetDeals, kMostNetDeals));
  deals_->setReadOnly(true);
  deals_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  deals_->setEnabled(false);
  dealsLabel_->setEnabled(false);

  ownAddresses_->setObjectName("Button3");
  connect(ownAddresses_, &QPushButton::clicked, this, &TFormPassword::ShowOwnAddresses);
  routerHelp_->setObjectName("Button4");
  // Stays disabled until SetRouterHelp supplies a handler.
  routerHelp_->setEnabled(false);
  connect(routerHelp_, &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
  // The boxes stay hidden until ShowOwnAddresses fills them, and the visibility loop below leaves
  // them out.
  for (std::size_t box = 0; box < addressBoxes_.size(); ++box) {
    addressBoxes_[box] = MakeEdit(this, "EditIP" + QString::number(box + 1));
    addressBoxes_[box]->setReadOnly(true);
    addressBoxes_[box]->hide();
  }
  // The buttons are no Enter target: Enter in a field is OK.
  for (QPushButton* button : {static_cast<QPushButton*>(ownAddresses_), static_cast<QPushButton*>(routerHelp_)})
    button->setAutoDefault(false);

  // Host mode empties and disables the IP field.
  ChooseRole(NetRole::Host);
  for (QWidget* part : std::initializer_list<QWidget*>{roles_, ipLabel_, ip_, portLabel_, port_, dealsLabel_, deals_,
                                                       ownAddresses_, routerHelp_})
    part->setVisible(request_.network);
}

// Laid out in both modes, so that a hidden control has the size it would be shown in.
void TFormPassword::LayOutNetworkControls() {
  // The right column starts at x = 400, 240 pixels wide.
  roles_->setGeometry(kNetColumnLeft, kRowTop, kNetColumnWidth, kRolesHeight);
  for (std::size_t item = 0; item < roleItems_.size(); ++item)
    roleItems_[item]->setGeometry(10, 26 + static_cast<int>(item) * (kRoleItemHeight + 2), kNetColumnWidth - 20,
                                  kRoleItemHeight);
  const std::array<std::pair<QLabel*, QWidget*>, 3> rows = {
      {{ipLabel_, ip_}, {portLabel_, port_}, {dealsLabel_, deals_}}};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int top = kNetRowTop + static_cast<int>(row) * kRowHeight;
    rows[row].first->setGeometry(kNetColumnLeft, top, kNetColumnWidth, kLabelHeight);
    // Only the IP field takes the full column width; port and deals get 100 pixels.
    const int width = row == 0 ? kNetColumnWidth : kShortFieldWidth;
    rows[row].second->setGeometry(kNetColumnLeft, top + kLabelHeight, width, kEditHeight);
  }
  // 360 - 40 - 6 = 314 pixels wide, leaving the "?" button at x = 340.
  ownAddresses_->setGeometry(kMargin, kAddressRowTop, kFieldWidth - kHelpWidth - kBoxGap, kButtonHeight);
  routerHelp_->setGeometry(kMargin + kFieldWidth - kHelpWidth, kAddressRowTop, kHelpWidth, kButtonHeight);
  for (std::size_t box = 0; box < addressBoxes_.size(); ++box) {
    // Boxes fill rows left to right; box 3 goes to column 1, row 1, at x = 20 + 183 = 203 and y =
    // 278 + 32 = 310.
    const int column = static_cast<int>(box) % kBoxColumns;
    const int row = static_cast<int>(box) / kBoxColumns;
    addressBoxes_[box]->setGeometry(kMargin + column * (kBoxWidth + kBoxGap), kBoxesTop + row * (kBoxHeight + kBoxGap),
                                    kBoxWidth, kBoxHeight);
  }
  // In local mode the window keeps 400 by 295 and its buttons keep their first places.
  if (!request_.network) return;
  setFixedSize(kNetWidth, kWelcomeNetHeight);
  // (660 - 260 - 20) / 2 = 190, so OK spans 190 to 320 and Cancel 340 to 470, at y = 405.
  const int buttonsLeft = (kNetWidth - 2 * kButtonWidth - kButtonGap) / 2;
  ok_->setGeometry(buttonsLeft, kNetButtonTop, kButtonWidth, kButtonHeight);
  cancel_->setGeometry(buttonsLeft + kButtonWidth + kButtonGap, kNetButtonTop, kButtonWidth, kButtonHeight);
}

void TFormPassword::SetRouterHelp(std::function<void()> help) {
  help_ = std::move(help);
  // An empty function leaves the button disabled.
  routerHelp_->setEnabled(static_cast<bool>(help_));
}

void TFormPassword::ChooseRole(NetRole role) {
  role_ = role;
  const bool client = role == NetRole::SecondParticipant;
  // Checks the matching radio button, so a call from code agrees with what is shown.
  roleItems_[client ? 1 : 0]->setChecked(true);
  // The host gets an empty field; the client gets the saved server address, but only if it passes
  // the filter.
  ip_->setText(client ? Offered(NetField::Ip, request_.savedIp) : QString());
  // The filter's fallback restarts from the text just set, so a refused keystroke cannot bring
  // back the other role's text.
  keptIp_ = ip_->text();
  ip_->setEnabled(client);
  ipLabel_->setEnabled(client);
}

void TFormPassword::FilterNetField(QLineEdit* field, NetField kind, QString& kept) {
  const QString text = field->text();
  // An accepted text becomes the new fallback.
  if (KeepsNetText(kind, text.toStdString())) {
    kept = text;
    return;
  }
  // The cursor stays where it was before the refused characters came in.
  const int cursor = field->cursorPosition() - static_cast<int>(text.size() - kept.size());
  field->setText(kept);
  field->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
}

void TFormPassword::ShowOwnAddresses() {
  // Without a source, AddressBoxes gets an empty list.
  const std::vector<AddressBox> boxes = AddressBoxes(addressSource_ ? addressSource_() : std::vector<AddressBox>());
  for (std::size_t box = 0; box < addressBoxes_.size(); ++box) {
    // Boxes past the list are emptied and hidden; entries past the last box are not shown.
    const bool filled = box < boxes.size();
    addressBoxes_[box]->setText(filled ? QString::fromStdString(boxes[box].address) : QString());
    addressBoxes_[box]->setToolTip(filled ? QString::fromStdString(boxes[box].hint) : QString());
    addressBoxes_[box]->setVisible(filled);
  }
}

void TFormPassword::changeEvent(QEvent* event) {
  // Captions follow a language switch while the dialog is open.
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
  roles_->setTitle(QText(msg::ServerClient));
  roleItems_[0]->setText(QText(msg::ServerCreateTheGame));
  roleItems_[1]->setText(QText(msg::ClientEntersToGame));
  ipLabel_->setText(QText(msg::EnterIPOfServer));
  portLabel_->setText(QText(msg::EnterPortOfServer));
  dealsLabel_->setText(QText(msg::NumberGames));
  ownAddresses_->setText(QText(msg::ToReceiveTheIPAddresses));
  routerHelp_->setText(QStringLiteral("?"));
  // The status text is rebuilt for the current fault, so a shown complaint also changes language;
  // its visibility is left as it is.
  if (fault_) status_->setText(QText(MessageOf(*fault_)));
}

void TFormPassword::TryAccept() {
  // The disabled fields are still read, so a member's entry carries the shown name.
  WelcomeEntry entry{edits_[0]->text().toStdString(), edits_[1]->text().toStdString(), edits_[2]->text().toStdString()};
  entry.role = role_;
  entry.ip = ip_->text().toStdString();
  entry.port = port_->text().toStdString();
  const WelcomeCheck check = CheckWelcome(request_, list_, entry);
  // An empty name from the check leaves the earlier one, so a later fault does not erase a name
  // already accepted.
  if (!check.lastName.empty()) lastName_ = check.lastName;
  // Replaced on every try, so a successful check clears the last fault.
  fault_ = check.fault;
  if (fault_) {
    ShowFault();
    return;
  }
  result_ = check.result;
  accept();
}

void TFormPassword::ShowFault() {
  // Relabel writes the fault's message into the status line.
  Relabel();
  status_->show();
  // In the order of WelcomeField.
  const std::array<QLineEdit*, 4> fields = {edits_[0], edits_[1], ip_, port_};
  // FieldOf gives the index into this array.
  QLineEdit* field = fields[static_cast<std::size_t>(FieldOf(*fault_))];
  field->setFocus();
  field->selectAll();
}

std::optional<WelcomeResult> ShowWelcome(const WelcomeRequest& request, const std::string& playerListPath,
                                         Options& options, QWidget* parent, std::string* error) {
  // The list is read for a new name too; if it cannot be read, the dialog gets a list with every
  // line free.
  std::optional<PlayerList> list = ReadPlayerListFile(playerListPath);
  if (!AsksNewName(request)) {
    // Stores the reason only when the caller asked for one, and opens no dialog.
    const auto fail = [error](std::string why) {
      if (error) *error = std::move(why);
      return std::nullopt;
    };
    if (!list) return fail("cannot read the player list " + playerListPath);
    if (IsEmptyMemberLine(list->members[static_cast<std::size_t>(request.slot - 1)]))
      return fail("member " + std::to_string(request.slot) + " is a free line");
  }
  WelcomeRequest asked = request;
  // A name change happens in a running game; there is nothing to set up.
  asked.network = options.general.netGame && !request.nameChange;
  asked.savedIp = options.network.serverIp;
  asked.savedPort = options.network.serverPort;
  // The dialog only shows this count.
  asked.deals = kDealsPerSession;
  // Created on the stack and run modally, so its results are read before it is destroyed.
  TFormPassword window(asked, list ? *list : FreeList(), options.lastName, options.design, parent);
  window.SetAddressSource(MachineAddresses);
  window.SetRouterHelp(OpenRouterHelp);
  window.exec();
  // Saved even after Cancel, once any OK got past the name.
  if (!window.LastName().empty()) options.lastName = window.LastName();
  const std::optional<WelcomeResult>& result = window.Result();
  // The port is saved for both roles; the server address only for a client, since the host's field
  // is empty.
  if (result && result->network) {
    options.network.serverPort = result->network->port;
    if (result->network->role == NetRole::SecondParticipant) options.network.serverIp = result->network->ip;
  }
  return result;
}

}  // namespace mt
