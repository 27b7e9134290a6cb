#pragma once
// The memo: lines of text, read-only or not, all lines aligned left, right or centred.

#include <QTextEdit>

#include <string>
#include <vector>

namespace quillory::controls {

class Memo : public QTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void setLineAlignment(Qt::Alignment alignment);

    // An empty memo has no lines.
    std::vector<std::u16string> lines() const;
    void setLines(const std::vector<std::u16string>& lines);
    void addLine(std::u16string_view line);
    void clear();
};

}  // namespace quillory::controls
