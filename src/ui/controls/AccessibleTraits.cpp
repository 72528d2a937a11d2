#include "ui/controls/AccessibleTraits.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QWidget>

namespace norv::ui {
namespace {

const QString kHolderName = QStringLiteral("norvAccessibleTraits");

// Found by name: a class without its own meta-object matches any child.
class TraitsHolder final : public QObject {
 public:
  TraitsHolder(AccessibleTraits held, QObject* parent) : QObject(parent), traits(std::move(held)) {
    setObjectName(kHolderName);
  }
  AccessibleTraits traits;
};

class TraitsAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  TraitsAccessible(QWidget* widget, AccessibleTraits traits)
      : QAccessibleWidget(widget, traits.role), traits_(std::move(traits)) {}

  QAccessible::State state() const override {
    QAccessible::State result = QAccessibleWidget::state();
    if (traits_.state) traits_.state(result);
    return result;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && traits_.valueText) return traits_.valueText();
    // Qt's bridge gives a screen reader no text value on Linux: a drop-down list tells its item as
    // its description, so "Curfew starts, hour" is read with "22".
    if (t == QAccessible::Description && role() == QAccessible::ComboBox && traits_.valueText) {
      const QString own = QAccessibleWidget::text(t);
      return own.isEmpty() ? traits_.valueText() : own;
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (traits_.press) names.prepend(pressAction());
    // As Qt's own check boxes say they toggle: Qt's bridge of this release sends no "checkable"
    // state, so an unchecked box would read as one with no state at all.
    if (traits_.press && state().checkable) names.prepend(toggleAction());
    return names;
  }

  void doAction(const QString& name) override {
    if ((name == pressAction() || name == toggleAction()) && traits_.press) return traits_.press();
    QAccessibleWidget::doAction(name);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && traits_.value) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return traits_.value->current(); }
  void setCurrentValue(const QVariant& value) override {
    if (traits_.value->set) traits_.value->set(value.toDouble());
  }
  QVariant maximumValue() const override { return traits_.value->maximum; }
  QVariant minimumValue() const override { return traits_.value->minimum; }
  QVariant minimumStepSize() const override { return traits_.value->step; }

 private:
  AccessibleTraits traits_;
};

QAccessibleInterface* traitsFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  auto* holder = dynamic_cast<TraitsHolder*>(widget->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
  if (!holder) return nullptr;
  return new TraitsAccessible(widget, holder->traits);
}

}  // namespace

void setAccessibleTraits(QWidget* widget, AccessibleTraits traits) {
  static const bool installed = [] {
    QAccessible::installFactory(traitsFactory);
    return true;
  }();
  (void)installed;
  delete widget->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly);
  new TraitsHolder(std::move(traits), widget);
  // Qt may have made the widget's interface already (a focus ring asks): drop it.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  if (made && !dynamic_cast<TraitsAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void exposeAsWindow(QWidget* window) { setAccessibleTraits(window, {.role = QAccessible::Window}); }

void nameDropDown(QComboBox* box, const QString& name) {
  box->setAccessibleName(name);
  setAccessibleTraits(box, {.role = QAccessible::ComboBox,
                            .press = [box] { box->showPopup(); },
                            .valueText = [box] { return box->currentText(); }});
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
    QAccessibleEvent changed(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  });
}

void nameAfterLabel(QWidget* control, const QString& label) {
  if (!control || label.isEmpty()) return;
  const QString name = control->accessibleName().isEmpty() ? label : control->accessibleName();
  if (auto* box = qobject_cast<QComboBox*>(control))
    nameDropDown(box, name);
  else
    control->setAccessibleName(name);
}

}  // namespace norv::ui
