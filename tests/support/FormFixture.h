#pragma once

#include "Marlune1.h"
#include "RecordingServices.h"
#include "WorkDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

// A form created in a fresh working directory with recording services. Lists are written as
// fixture files before start(); stop() destroys the form, which writes the lists back.
class FormFixture : public ::testing::Test
{
protected:
    void start()
    {
        form = std::make_unique<TForm1>(services);
        Form1 = form.get();
    }
    void stop()
    {
        form.reset();
        Form1 = nullptr;
    }
    void TearDown() override { stop(); }

    template <typename T> T* find(const char* name) const
    {
        T* child = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    WorkDir dir;
    RecordingServices services;
    std::unique_ptr<TForm1> form;
};
