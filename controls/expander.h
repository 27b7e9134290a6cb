#pragma once
// The expander: a caption bar that shows or hides its content when clicked.

#include <QWidget>

class QToolButton;

namespace quillory::controls {

class Expander : public QWidget {
    Q_OBJECT
public:
    explicit Expander(const QString& caption, QWidget* parent = nullptr);

    // Takes ownership of the content and lets it fill the space under the bar.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    void setExpanded(bool expanded);
    bool isExpanded() const;
    QToolButton* bar() const { return bar_; }

private:
    QToolButton* bar_;
    QWidget* content_ = nullptr;
};

}  // namespace quillory::controls
