#pragma once

#include "Marlune1.h"
#include "Notebook.h"
#include "RecordingServices.h"
#include "WorkDir.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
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

    // Writes the five list files: the given ones, the others empty.
    void writeLists(const std::map<QString, QByteArray>& files)
    {
        for (const char* name : ListFileNames) {
            const QString file = QString::fromLatin1(name);
            dir.write(file, files.count(file) ? files.at(file) : QByteArray());
        }
    }
    // Shows the started form as the active window, on the page with this caption.
    void showOnPage(const QString& caption)
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        find<Notebook>("tabber")->setActivePage(caption);
    }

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
