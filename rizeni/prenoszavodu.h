#pragma once

#include <QMetaType>
#include <QObject>
#include <vector>

#include "deni.h"
#include "snimekzavodu.h"

namespace vorlenta {

// The race feed: what happens in the race and where it stands, for every view. The controller
// hands it the engine's reports while an input runs and a snapshot when the input is done;
// the feed then gives out the reports one by one and the snapshot, all as values. A view
// connects to the signals and never reads the engine.
class PrenosZavodu : public QObject {
    Q_OBJECT
  public:
    explicit PrenosZavodu(QObject* rodic = nullptr);

    // The last snapshot given out; a race of the start-up rows before the first.
    const SnimekPtr& snimek() const { return snimek_; }

    // A report of the engine during the current input.
    void pridej(const Deni& deni) { cekajici_.push_back(deni); }
    // The reports since the last call, taken away for the snapshot that carries them.
    std::vector<Deni> vezmiDeni();
    // The input is done: its reports go out one by one, then the snapshot.
    void vydej(SnimekZavodu snimek);

  signals:
    void deni(const vorlenta::Deni& deni);
    void snimekZmenen(const vorlenta::SnimekPtr& snimek);

  private:
    std::vector<Deni> cekajici_;
    SnimekPtr snimek_;
};

}  // namespace vorlenta

// The feed's values travel through queued connections to the threads of the services.
Q_DECLARE_METATYPE(vorlenta::SnimekPtr)
Q_DECLARE_METATYPE(vorlenta::Deni)
