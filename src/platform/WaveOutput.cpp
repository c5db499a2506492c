#include "WaveOutput.h"

WaveOutput::WaveOutput(QObject* parent) : QObject(parent) {}

WaveOutput::~WaveOutput() = default;

void WaveOutput::play(const QByteArray&) {}

void WaveOutput::stop() {}
