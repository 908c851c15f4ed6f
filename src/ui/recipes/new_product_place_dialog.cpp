// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_product_place_dialog.h"

#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace listrel::ui {

namespace {

// Every store and category below `parent` in tree order, each with its path ("Market > Dairy").
void collectPlaces(PItem* parent, const QString& path, std::vector<PCat*>& places, QStringList& names)
{
    for (PItem* node = parent->FirstChild; node; node = node->Next) {
        PCat* place = asContainer(node);
        if (!place)
            continue;
        const QString name =
            path.isEmpty() ? shownText(place->Caption) : path + QStringLiteral(" > ") + shownText(place->Caption);
        places.push_back(place);
        names.append(name);
        collectPlaces(place, name, places, names);
    }
}

} // namespace

NewProductPlaceDialog::NewProductPlaceDialog(const Texts& texts, PItem* groceryRoot, QWidget* parent)
    : QDialog(parent)
    , texts_(texts)
    , questionLabel_(new QLabel(this))
    , placeCombo_(new QComboBox(this))
{
    setObjectName(QStringLiteral("NewProductPlaceDialog"));
    questionLabel_->setObjectName(QStringLiteral("questionLabel"));
    questionLabel_->setWordWrap(true);
    placeCombo_->setObjectName(QStringLiteral("placeCombo"));
    QStringList names;
    collectPlaces(groceryRoot, {}, places_, names);
    placeCombo_->addItems(names);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(questionLabel_);
    layout->addWidget(placeCombo_);
    layout->addWidget(buttons);
}

std::optional<PCat*> NewProductPlaceDialog::execute(const QString& name, const PCat* proposed)
{
    setWindowTitle(texts_.text(msg::NewProductPlaceTitle));
    questionLabel_->setText(texts_.text(msg::NewProductPlaceQuestion).arg(name));
    const auto found = std::find(places_.begin(), places_.end(), proposed);
    placeCombo_->setCurrentIndex(found == places_.end() ? 0 : static_cast<int>(found - places_.begin()));
    placeCombo_->setFocus();
    if (exec() != QDialog::Accepted || placeCombo_->currentIndex() < 0)
        return std::nullopt;
    return places_[static_cast<size_t>(placeCombo_->currentIndex())];
}

} // namespace listrel::ui
