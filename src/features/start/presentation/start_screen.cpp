#include "features/start/presentation/start_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/focus.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/text_field.h"
#include "features/start/presentation/remembered_company_row.h"
#include "features/start/presentation/start_state.h"
#include "features/start/presentation/start_texts.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int contentMaxWidth = 980;
constexpr int panelPadding = 28;

constexpr TextStyle wordmarkStyle{30, QFont::Bold, 6};
constexpr TextStyle leadStyle{16};
constexpr TextStyle panelTitleStyle{19, QFont::DemiBold};
constexpr TextStyle panelTextStyle{14};
// Long enough to reach "Undo" with the keyboard and to hear the notice out.
constexpr std::chrono::seconds forgottenShownFor{10};

// Every text of the screen wraps within its column.
QLabel* makeWrappingLabel(const QString& text, const TextStyle& style, const QColor& color, QWidget* parent)
{
    QLabel* label = makeLabel(text, style.font(), color, parent);
    label->setWordWrap(true);
    return label;
}

// A rounded panel on the page: the two halves of the start screen.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
        layout->setSpacing(16);
    }

    QVBoxLayout* column() const { return static_cast<QVBoxLayout*>(layout()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(CorvaneTheme::dark.dividerColor, 1.0));
        painter.setBrush(CorvaneTheme::dark.colorScheme.surface);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
    }
};

TextField* makeField(const QString& label, const QString& hint, const QString& objectName, QWidget* parent)
{
    auto* field = new TextField(label, parent);
    field->setHint(hint);
    field->setObjectName(objectName);
    return field;
}

} // namespace

StartScreen::StartScreen(RememberedCompanies store, StartOptions options, QWidget* parent)
    : Screen(parent),
      state_(new StartState(std::move(store), std::move(options), this)),
      companiesList_(new QVBoxLayout),
      companiesEmpty_(nullptr),
      notice_(nullptr),
      address_(nullptr),
      companyId_(nullptr),
      companyName_(nullptr),
      forgottenBar_(nullptr),
      forgottenText_(nullptr),
      undo_(nullptr),
      forgottenTimer_(nullptr)
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    setAccessibleName(QString::fromUtf8(StartTexts::screenName));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // Tab goes from control to control; the page scrolls to the one in focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    scroll->setWidget(page);
    // The screen paints the page behind the scroll area; setWidget() made the page opaque.
    page->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* content = new QWidget(page);
    content->setMaximumWidth(contentMaxWidth);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(32, 40, 32, 40);
    pageLayout->addWidget(content);

    auto* column = new QVBoxLayout(content);
    column->setSpacing(28);
    QLabel* wordmark = makeWrappingLabel(QString::fromUtf8(StartTexts::wordmark), wordmarkStyle, scheme.primary, content);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(wordmark);
    heading->addWidget(makeWrappingLabel(QString::fromUtf8(StartTexts::lead), leadStyle,
                                         scheme.onSurfaceVariant, content));
    column->addLayout(heading);
    if (!state_->signedOutNotice().isEmpty()) {
        signedOutNotice_ = makeWrappingLabel(state_->signedOutNotice(), leadStyle, scheme.primary, content);
        signedOutNotice_->setObjectName(QStringLiteral("signedOutNotice"));
        signedOutNotice_->setAccessibleName(state_->signedOutNotice());
        column->addWidget(signedOutNotice_);
    }

    auto* panels = new QHBoxLayout;
    panels->setSpacing(24);
    column->addLayout(panels);
    column->addStretch(1);

    auto* recent = new Panel(content);
    recentTitle_ = makeWrappingLabel(QString::fromUtf8(StartTexts::recentTitle), panelTitleStyle, scheme.onSurface, recent);
    recent->column()->addWidget(recentTitle_);
    companiesEmpty_ = makeWrappingLabel(
        QString::fromUtf8(StartTexts::recentEmpty),
        panelTextStyle, scheme.onSurfaceVariant, recent);
    recent->column()->addWidget(companiesEmpty_);
    companiesList_->setSpacing(10);
    recent->column()->addLayout(companiesList_);
    forgottenBar_ = new QWidget(recent);
    // Announced as it appears, named by its text.
    setAccessibleRole(*forgottenBar_, QAccessible::AlertMessage);
    auto* forgottenRow = new QHBoxLayout(forgottenBar_);
    forgottenRow->setContentsMargins(0, 0, 0, 0);
    forgottenText_ = makeWrappingLabel(QString(), panelTextStyle, scheme.onSurface, forgottenBar_);
    forgottenRow->addWidget(forgottenText_, 1);
    undo_ = new ActionButton(QString::fromUtf8(StartTexts::undo), ActionButton::Style::text, forgottenBar_);
    undo_->setObjectName(QStringLiteral("undoForgetButton"));
    forgottenRow->addWidget(undo_);
    forgottenBar_->hide();
    recent->column()->addWidget(forgottenBar_);
    forgottenTimer_ = new QTimer(this);
    forgottenTimer_->setSingleShot(true);
    forgottenTimer_->setInterval(forgottenShownFor);
    QObject::connect(forgottenTimer_, &QTimer::timeout, this, &StartScreen::hideForgotten);
    QObject::connect(undo_, &ActionButton::clicked, this, [this] {
        hideForgotten();
        state_->undoForget();
    });
    recent->column()->addStretch(1);
    rememberedCaption_ = makeWrappingLabel(
        QString::fromUtf8(StartTexts::rememberedCaption),
        TextStyles::caption, scheme.outline, recent);
    recent->column()->addWidget(rememberedCaption_);

    auto* connect = new Panel(content);
    QLabel* connectTitle =
        makeWrappingLabel(QString::fromUtf8(StartTexts::connectTitle), panelTitleStyle, scheme.onSurface, connect);
    connect->column()->addWidget(connectTitle);
    QLabel* connectLead =
        makeWrappingLabel(QString::fromUtf8(StartTexts::connectLead),
                          panelTextStyle, scheme.onSurfaceVariant, connect);
    connect->column()->addWidget(connectLead);
    address_ = makeField(QString::fromUtf8(StartTexts::addressLabel), QString::fromUtf8(StartTexts::addressHint),
                         QStringLiteral("companyAddressField"), connect);
    address_->setLeadingIcon(Icon::link);
    companyId_ = makeField(QString::fromUtf8(StartTexts::companyIdLabel), QString::fromUtf8(StartTexts::companyIdHint),
                           QStringLiteral("companyIdField"), connect);
    companyId_->setLeadingIcon(Icon::tag);
    companyName_ = makeField(QString::fromUtf8(StartTexts::companyNameLabel), QString::fromUtf8(StartTexts::companyNameHint),
                             QStringLiteral("companyNameField"), connect);
    companyName_->setLeadingIcon(Icon::business);
    for (TextField* field : {address_, companyId_, companyName_}) {
        field->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        connect->column()->addWidget(field);
    }
    for (TextField* field : {address_, companyId_, companyName_}) {
        QObject::connect(field, &TextField::submitted, this, [this, field] {
            submitOrMoveOn({address_->edit(), companyId_->edit(), companyName_->edit()}, field->edit(),
                           [this] { continueWithTypedCompany(); });
        });
    }

    notice_ = makeWrappingLabel(QString(), TextStyles::body, scheme.error, connect);
    notice_->setObjectName(QStringLiteral("startNotice"));
    notice_->hide();
    connect->column()->addWidget(notice_);

    auto* proceed = new ActionButton(QString::fromUtf8(StartTexts::proceed), ActionButton::Style::filled, connect);
    proceed->setObjectName(QStringLiteral("continueButton"));
    QObject::connect(proceed, &ActionButton::clicked, this, &StartScreen::continueWithTypedCompany);
    connect->column()->addWidget(proceed);
    auto* withoutCompany = new ActionButton(QString::fromUtf8(StartTexts::withoutCompany),
                                            ActionButton::Style::text, connect);
    withoutCompany->setObjectName(QStringLiteral("continueWithoutCompanyButton"));
    QObject::connect(withoutCompany, &ActionButton::clicked, this, [this] { open(std::nullopt); });
    connect->column()->addWidget(withoutCompany);
    withoutCompany_ = withoutCompany;

    panels->addWidget(recent, 1);
    panels->addWidget(connect, 1);

    QObject::connect(state_, &StartState::changed, this, &StartScreen::rebuild);
    applyOptions(recent, connect, {connectTitle, connectLead, address_, companyId_, companyName_, proceed});
    rebuild();
    if (state_->offersCompanyEntry())
        setFocusProxy(address_);
    if (signedOutNotice_)
        runAfterFirstFrame(*this, [this] { announceSignedOutNotice(); });
}

void StartScreen::applyOptions(QWidget* recentPanel, QWidget* connectPanel, const std::vector<QWidget*>& entryWidgets)
{
    if (!state_->offersCompanyEntry()) {
        for (QWidget* widget : entryWidgets)
            widget->setVisible(false);
        companiesEmpty_->setText(QString::fromUtf8(StartTexts::providedEmpty));
    }
    withoutCompany_->setVisible(state_->offersSignInWithoutCompany());
    connectPanel->setVisible(state_->offersCompanyEntry() || state_->offersSignInWithoutCompany());
    if (!state_->remembersCompanies()) {
        recentTitle_->setText(QString::fromUtf8(StartTexts::providedTitle));
        rememberedCaption_->hide();
        // Nothing to offer there when the organisation provides nothing and typing stays open.
        recentPanel->setVisible(!state_->providedCompanies().empty() || !state_->offersCompanyEntry());
    }
}

void StartScreen::announceSignedOutNotice()
{
    QAccessibleEvent alert(signedOutNotice_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StartScreen::continueWithTypedCompany()
{
    const auto connection = state_->submit({
        .apiBaseUrl = address_->text().toStdString(),
        .companyId = companyId_->text().toStdString(),
        .companyName = companyName_->text().toStdString(),
    });
    if (connection) {
        open(connection);
        return;
    }
    for (TextField* field : {address_, companyId_, companyName_}) {
        if (!field->errorText().isEmpty()) {
            field->setFocus();
            break;
        }
    }
}

void StartScreen::open(const std::optional<CompanyConnection>& connection)
{
    if (Navigator* nav = navigator())
        nav->replace(nav->routes().loginScreen(connection));
}

void StartScreen::rebuild()
{
    const CompanyFormErrors& errors = state_->errors();
    address_->setErrorText(QString::fromStdString(errors.apiBaseUrl));
    companyId_->setErrorText(QString::fromStdString(errors.companyId));
    companyName_->setErrorText(QString::fromStdString(errors.companyName));
    notice_->setText(state_->notice());
    notice_->setVisible(!state_->notice().isEmpty());
    rebuildCompanies();
}

void StartScreen::rebuildCompanies()
{
    while (QLayoutItem* item = companiesList_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& provided = state_->providedCompanies();
    const auto& remembered = state_->companies();
    companiesEmpty_->setVisible(provided.empty() && remembered.empty());
    const auto addRow = [this](const CompanyConnection& company, RememberedCompanyRow::Source source) {
        auto* row = new RememberedCompanyRow(company, source, companiesEmpty_->parentWidget());
        // Queued: the row that asks is deleted by the rebuild that follows.
        connect(row, &RememberedCompanyRow::openRequested, this, [this, company] { open(state_->choose(company)); },
                Qt::QueuedConnection);
        connect(
            row, &RememberedCompanyRow::forgetRequested, this,
            [this, company] {
                state_->forget(company);
                showForgotten();
            },
            Qt::QueuedConnection);
        companiesList_->addWidget(row);
    };
    // The organisation's companies come first.
    for (const CompanyConnection& company : provided)
        addRow(company, RememberedCompanyRow::Source::organisation);
    for (const CompanyConnection& company : remembered)
        addRow(company, RememberedCompanyRow::Source::user);
}

void StartScreen::showForgotten()
{
    const auto& forgotten = state_->forgotten();
    if (!forgotten)
        return;
    const QString text = QString::fromUtf8(StartTexts::forgotten).arg(QString::fromStdString(forgotten->companyName));
    forgottenText_->setText(text);
    forgottenBar_->setAccessibleName(text);
    // Anew, so that a second company forgotten is announced too; the focus moves once it is read.
    forgottenBar_->hide();
    forgottenBar_->show();
    undo_->setFocus(Qt::OtherFocusReason);
    forgottenTimer_->start();
}

void StartScreen::hideForgotten()
{
    forgottenTimer_->stop();
    if (undo_->hasFocus())
        address_->setFocus(Qt::OtherFocusReason);
    forgottenBar_->hide();
}

void StartScreen::paintEvent(QPaintEvent*)
{
    const ThemeData& theme = CorvaneTheme::dark;
    QPainter painter(this);
    painter.fillRect(rect(), theme.screenBackground);
    // A faint gold light from the top corner gives the page depth.
    QRadialGradient glow(QPointF(width() * 0.15, 0), width() * 0.7);
    QColor gold = theme.colorScheme.primary;
    gold.setAlphaF(0.10);
    glow.setColorAt(0, gold);
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(rect(), glow);
}

} // namespace corvane
