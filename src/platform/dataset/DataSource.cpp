/*
 * Relays a data set's signals to controls through this source's own signals and registers the
 * source with that data set. It also collects field data links, so that the data set can ask
 * whether controls hold typed text and have them write it into their fields. A disabled source
 * reports no pending edits and writes nothing.
 */
#include "DataSource.h"

#include "platform/dataset/Dataset.h"
#include "platform/dbcontrols/FieldDataLink.h"

TDataSource::TDataSource(QObject *parent) : QObject(parent) {}

TDataSource::~TDataSource()
{
    if (m_dataset)
        m_dataset->DetachDataSource(this);
}

void TDataSource::SetDataSet(TDataset *dataset)
{
    if (m_dataset) {
        m_dataset->DetachDataSource(this);
        // Drops every connection from the old data set to this source, so its signals stop
        // reaching these controls.
        disconnect(m_dataset, nullptr, this, nullptr);
    }
    m_dataset = dataset;
    emit rowsChanged();
    if (dataset) {
        dataset->AttachDataSource(this);
        // A dataSetChanged emission raises both rowsChanged and dataChanged here.
        connect(dataset, &TDataset::dataSetChanged, this, &TDataSource::rowsChanged);
        connect(dataset, &TDataset::dataSetChanged, this, &TDataSource::dataChanged);
        connect(dataset, &TDataset::scrolled, this, &TDataSource::dataChanged);
        connect(dataset, &TDataset::recordChanged, this, &TDataSource::fieldChanged);
        connect(dataset, &TDataset::stateChanged, this, &TDataSource::stateChanged);
    }
    emit dataChanged();
}

TDataset *TDataSource::DataSet() const
{
    return m_dataset;
}

void TDataSource::SetEnabled(bool enabled)
{
    // Setting the same value emits nothing.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit rowsChanged();
    emit dataChanged();
}

bool TDataSource::HasPendingEdits() const
{
    return m_enabled &&
           std::any_of(m_links.begin(), m_links.end(), [](TFieldDataLink *link) { return link->Modified(); });
}

void TDataSource::UpdateRecord()
{
    if (!m_enabled)
        return;
    for (TFieldDataLink *link : std::as_const(m_links))
        link->UpdateRecord();
}

void TDataSource::AddLink(TFieldDataLink *link)
{
    // A link added twice is kept once, so UpdateRecord calls it only once.
    if (!m_links.contains(link))
        m_links.append(link);
}

void TDataSource::RemoveLink(TFieldDataLink *link)
{
    m_links.removeAll(link);
}
