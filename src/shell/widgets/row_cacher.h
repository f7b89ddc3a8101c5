#pragma once

#include "shell/core/mono_singleton.h"

/// A stock of spare rows for a recycled list, kept across scenes. `Row` names its template in `kTemplate`.
template <class T, class Row, int rowsPerFrame = 5>
class RowCacher : public MonoSingleton<T> {
public:
    /// Brings the stock up to `count` rows, after a pause and over several frames.
    void Prepare(int count) { this->StartRoutine(Preparing(count)); }

    /// The row leaves the stock when it is given another parent.
    Row* RequestItem() {
        const std::vector<Row*> ready = this->template Children<Row>();
        return ready.empty() ? Build() : ready.back();
    }

    void ReturnItem(Node* row) {
        row->SetActive(false);
        row->SetParent(this);
    }

private:
    Routine Preparing(int count) {
        co_await Seconds(0.5f);
        for (int built = 1; std::ssize(this->Children()) < count; ++built) {
            ReturnItem(Build());
            if (built % rowsPerFrame == 0) co_await NextFrame();
        }
    }

    Row* Build() { return World::Instantiate<Row>(Row::kTemplate, this); }
};
