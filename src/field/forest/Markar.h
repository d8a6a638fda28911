#pragma once

namespace lunvasso {

/// A place in the trees for one panda.
class Markar {
public:
    Markar(int no, int x, int y, int pauseNo = 1) : no_(no), x_(x), y_(y), pauseNo_(pauseNo) {}

    /// Its place among the layout's markers, from the bottom.
    int no() const { return no_; }
    int x() const { return x_; }
    int y() const { return y_; }
    /// Whether a panda sits, or is appearing, there.
    bool useFlg() const { return useFlg_; }
    void setUseFlg(bool used) { useFlg_ = used; }
    /// The pose in which a panda sits there, 1 to 5.
    int pauseNo() const { return pauseNo_; }

private:
    int no_;
    int x_;
    int y_;
    bool useFlg_ = false;
    int pauseNo_;
};

} // namespace lunvasso
