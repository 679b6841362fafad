// Where a part of a scroll bar (an arrow button, the slider, the track) lies, as its style
// places it, for the tests that click or look at one.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

inline QRect scrollBarPartRect(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
