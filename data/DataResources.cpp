#include "data/DataResources.h"

#include <QtCore/qglobal.h>

// Outside any namespace, as the resource initialiser requires.
static void InitVqDataResources() {
    Q_INIT_RESOURCE(vq_data_resources);
    Q_INIT_RESOURCE(vq_help_resources);
}

void InitDataResources() {
    static const bool done = (InitVqDataResources(), true);
    (void)done;
}
