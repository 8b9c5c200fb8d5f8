// What Swing's Metal look and feel itself paints for a theme file: the
// reference the Theme Preview window is checked against. A test tool only.
//
// Run with the single-file source launcher (tests/swing/run.sh does it):
//   java --add-exports java.desktop/sun.font=ALL-UNNAMED -Djava.awt.headless=true \
//        tests/swing/MetalReference.java report THEME.txt
//   ... MetalReference.java font NAME STYLE SIZE
//   ... MetalReference.java png THEME.txt OUT.png
//
// Output of `report`, one record a line on stdout, fields split by single
// spaces:
//   element NAME RRGGBB   the colour of one pixel Swing painted for that part
//   role NAME RRGGBB      a colour the theme or UIManager gives (getPrimary1,
//                         getControlShadow, TabbedPane.selected, ...)
//   font ROLE PIXELHEIGHT ASCENT LINEHEIGHT WIDTH FAMILY
// RRGGBB is upper-case hex without '#'. In a font line FAMILY is the rest of
// the line after the sixth space and may itself hold spaces; the numbers are
// integers: the font's size in pixels, FontMetrics' ascent and height on the
// painted image, and the advance of "Tabs and window labels". `font` prints
// one such line with the role Asked.
// Lines that say a sampling point is wrong go to stderr:
//   unmatched NAME RRGGBB  an element colour that is none of the six theme
//                          colours, white or black
//   uneven NAME ...        the pixels round a sampling point are not the
//                          shape the point claims (a face, a line)
//
// The theme is read the way the client reads it: the last theme of the file
// (from its last "# Theme Created With" line), a key that repeats takes its
// last value. A colour or font group that does not parse keeps
// DefaultMetalTheme's value, and a note goes to stderr.

import java.awt.*;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.*;
import java.util.List;
import java.util.function.Supplier;
import javax.imageio.ImageIO;
import javax.swing.*;
import javax.swing.plaf.ColorUIResource;
import javax.swing.plaf.FontUIResource;
import javax.swing.plaf.basic.BasicInternalFrameUI;
import javax.swing.plaf.metal.DefaultMetalTheme;
import javax.swing.plaf.metal.MetalLookAndFeel;
import javax.swing.plaf.metal.MetalScrollBarUI;
import javax.swing.plaf.metal.MetalSliderUI;
import javax.swing.plaf.metal.MetalTheme;
import javax.swing.table.DefaultTableModel;

public class MetalReference {
    static final int WIDTH = 900;
    static final int HEIGHT = 650;
    static final String SAMPLE_TEXT = "Tabs and window labels";
    static final String[] COLOUR_KEYS = {"PRIMARY1", "PRIMARY2", "PRIMARY3", "SECONDARY1", "SECONDARY2",
                                         "SECONDARY3"};

    public static void main(String[] args) throws Exception {
        System.setProperty("java.awt.headless", "true");
        PrintStream out = new PrintStream(System.out, true, StandardCharsets.UTF_8);
        if (args.length == 2 && args[0].equals("report")) {
            install(ThemeFile.read(Path.of(args[1])));
            Reference ui = new Reference();
            ui.report(out);
        } else if (args.length == 3 && args[0].equals("png")) {
            install(ThemeFile.read(Path.of(args[1])));
            Reference ui = new Reference();
            if (!ImageIO.write(ui.image, "png", new File(args[2])))
                fail("no PNG writer");
        } else if (args.length == 4 && args[0].equals("font")) {
            Integer style = parseInt(args[2]);
            Integer size = parseInt(args[3]);
            if (style == null || size == null)
                fail("STYLE and SIZE must be whole numbers");
            out.println(fontLine("Asked", new Font(args[1], style, size)));
        } else {
            System.err.println("usage: MetalReference report THEME.txt | png THEME.txt OUT.png | font NAME STYLE SIZE");
            System.exit(2);
        }
        out.flush();
        System.exit(0);
    }

    static void fail(String why) {
        System.err.println("MetalReference: " + why);
        System.exit(1);
    }

    static Integer parseInt(String text) {
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return null;
        }
    }

    // ---- the theme file ----

    static final class ThemeFile {
        final Map<String, String> values = new HashMap<>();

        static ThemeFile read(Path path) throws IOException {
            // Keys are ASCII and font names the only other text, so Latin-1
            // reads any code page's bytes without failing.
            List<String> lines = new ArrayList<>(Files.readAllLines(path, StandardCharsets.ISO_8859_1));
            // An editor's UTF-8 byte-order mark, as Latin-1.
            if (!lines.isEmpty() && lines.get(0).startsWith("\u00EF\u00BB\u00BF"))
                lines.set(0, lines.get(0).substring(3));
            int start = 0;
            for (int i = 0; i < lines.size(); ++i)
                if (lines.get(i).startsWith("# Theme Created With"))
                    start = i;
            ThemeFile theme = new ThemeFile();
            for (String line : lines.subList(start, lines.size())) {
                int eq = line.indexOf('=');
                if (eq > 0 && !line.startsWith("#"))
                    theme.values.put(line.substring(0, eq), line.substring(eq + 1));
            }
            return theme;
        }

        ColorUIResource colour(String name, ColorUIResource fallback) {
            String text = values.get(name + "_COLOR");
            if (text != null && text.matches("#[0-9A-Fa-f]{6}"))
                return new ColorUIResource(Integer.parseInt(text.substring(1), 16));
            System.err.println("note: " + name + "_COLOR=" + text + " is not #RRGGBB; kept the default");
            return fallback;
        }

        FontUIResource font(String group, FontUIResource fallback) {
            String name = values.get(group + "_FONT_NAME");
            Integer style = values.containsKey(group + "_FONT_STYLE") ? parseInt(values.get(group + "_FONT_STYLE")) : null;
            Integer size = values.containsKey(group + "_FONT_SIZE") ? parseInt(values.get(group + "_FONT_SIZE")) : null;
            if (name == null || style == null || size == null) {
                System.err.println("note: the " + group + " font does not parse; kept the default");
                return fallback;
            }
            return new FontUIResource(new Font(name, style, size));
        }
    }

    // The client's theme: the six colours and two fonts, the rest as
    // DefaultMetalTheme has it.
    static final class ClientTheme extends DefaultMetalTheme {
        final ColorUIResource[] colours = new ColorUIResource[6];
        final FontUIResource controlText;
        final FontUIResource userText;

        ClientTheme(ThemeFile file) {
            ColorUIResource[] defaults = {super.getPrimary1(), super.getPrimary2(), super.getPrimary3(),
                                          super.getSecondary1(), super.getSecondary2(), super.getSecondary3()};
            for (int i = 0; i < 6; ++i)
                colours[i] = file.colour(COLOUR_KEYS[i], defaults[i]);
            controlText = file.font("CONTROL_TEXT", super.getControlTextFont());
            userText = file.font("USER_TEXT", super.getUserTextFont());
        }

        @Override public String getName() { return "Theme.txt"; }
        @Override protected ColorUIResource getPrimary1() { return colours[0]; }
        @Override protected ColorUIResource getPrimary2() { return colours[1]; }
        @Override protected ColorUIResource getPrimary3() { return colours[2]; }
        @Override protected ColorUIResource getSecondary1() { return colours[3]; }
        @Override protected ColorUIResource getSecondary2() { return colours[4]; }
        @Override protected ColorUIResource getSecondary3() { return colours[5]; }
        @Override public FontUIResource getControlTextFont() { return controlText; }
        @Override public FontUIResource getUserTextFont() { return userText; }
    }

    static ClientTheme installed;

    static void install(ThemeFile file) throws Exception {
        installed = new ClientTheme(file);
        MetalLookAndFeel.setCurrentTheme(installed);
        UIManager.setLookAndFeel(new MetalLookAndFeel());
    }

    // ---- fonts ----

    static final BufferedImage FONT_IMAGE = new BufferedImage(4, 4, BufferedImage.TYPE_INT_RGB);

    static String fontLine(String role, Font font) {
        Graphics2D g = FONT_IMAGE.createGraphics();
        FontMetrics fm = g.getFontMetrics(font);
        String line = String.format("font %s %d %d %d %d %s", role, font.getSize(), fm.getAscent(), fm.getHeight(),
                                    fm.stringWidth(SAMPLE_TEXT), physicalFamily(font));
        g.dispose();
        return line;
    }

    // A logical font (Dialog, SansSerif, ...) draws Latin text with its
    // first slot's physical font; a name the system lacks becomes Dialog.
    static String physicalFamily(Font font) {
        sun.font.Font2D font2d = sun.font.FontUtilities.getFont2D(font);
        if (font2d instanceof sun.font.CompositeFont composite)
            return composite.getSlotFont(0).getFamilyName(null);
        return font2d.getFamilyName(null);
    }

    // ---- the reference window ----

    // An internal frame that paints as selected or not without being shown:
    // a headless frame is never showing, and JInternalFrame refuses to
    // select a frame that is not.
    static final class Frame extends JInternalFrame {
        boolean active;

        Frame(String title, boolean active) {
            super(title, true, true, true, true);
            this.active = active;
            setFrameIcon(null);
            // The title pane picks its buttons' look from this event.
            firePropertyChange(IS_SELECTED_PROPERTY, !active, active);
        }

        @Override public boolean isSelected() { return active; }
        JComponent titlePane() { return ((BasicInternalFrameUI) getUI()).getNorthPane(); }
    }

    // Focus cannot be given headless; these paint as focused when told to.
    static final class FocusButton extends JButton {
        boolean focused;
        FocusButton(String text) { super(text); }
        @Override public boolean hasFocus() { return focused; }
    }

    static final class FocusTabs extends JTabbedPane {
        boolean focused;
        @Override public boolean hasFocus() { return focused; }
    }

    static final class ScrollBarUI extends MetalScrollBarUI {
        Rectangle thumb() { return getThumbBounds(); }
    }

    static final class SliderUI extends MetalSliderUI {
        Rectangle thumb() { return new Rectangle(thumbRect); }
        Rectangle track() { return new Rectangle(trackRect); }
        int trackTop() { return trackRect.height - 1 - getThumbOverhang() - (getTrackWidth() - 1); }
    }

    static final class Reference {
        final JLayeredPane root = new JLayeredPane();
        final JMenuBar menuBar = new JMenuBar();
        final JMenu selectedMenu = new JMenu("Edit");
        final JPopupMenu popup = new JPopupMenu();
        final JMenuItem armedItem = new JMenuItem("Cut");
        final JMenuItem acceleratorItem = new JMenuItem("Copy");
        final JPopupMenu.Separator separator = new JPopupMenu.Separator();
        final JMenuItem disabledItem = new JMenuItem("Paste");
        final JDesktopPane desktop = new JDesktopPane();
        final Frame active = new Frame("Search", true);
        final Frame inactive = new Frame("Chat", false);
        final FocusTabs tabs = new FocusTabs();
        final JPanel page = new JPanel(null);
        final JButton normal = new JButton("Normal");
        final FocusButton focused = new FocusButton("Focused");
        final JButton pressed = new JButton("Pressed");
        final JButton disabled = new JButton("Disabled");
        final JCheckBox checked = new JCheckBox("Shared", true);
        final JCheckBox unchecked = new JCheckBox("Private", false);
        final JTextField field = new JTextField("find        this");
        final JComboBox<String> combo = new JComboBox<>(new String[] {"Any type", "Audio", "Video"});
        final JSlider slider = new JSlider(0, 100, 15);
        final SliderUI sliderUi = new SliderUI();
        final JProgressBar progress = new JProgressBar(0, 100);
        final JPanel titled = new JPanel(null);
        final JTable table;
        final JScrollPane tableScroll;
        final ScrollBarUI scrollUi = new ScrollBarUI();
        final BufferedImage image = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);

        Reference() {
            JPanel content = new JPanel(new BorderLayout());
            content.setBounds(0, 0, WIDTH, HEIGHT);
            root.setSize(WIDTH, HEIGHT);
            root.add(content, JLayeredPane.DEFAULT_LAYER);
            content.add(menuBar, BorderLayout.NORTH);
            content.add(desktop, BorderLayout.CENTER);

            menuBar.add(new JMenu("File"));
            menuBar.add(selectedMenu);
            menuBar.add(new JMenu("View"));
            menuBar.add(new JMenu("Help"));
            selectedMenu.setSelected(true);
            popup.add(armedItem);
            armedItem.setArmed(true);
            acceleratorItem.setAccelerator(KeyStroke.getKeyStroke("ctrl C"));
            popup.add(acceleratorItem);
            popup.add(separator);
            disabledItem.setEnabled(false);
            disabledItem.setAccelerator(KeyStroke.getKeyStroke("ctrl V"));
            popup.add(disabledItem);
            popup.add(new JMenuItem("Select All"));
            // An open popup needs a window, which headless Swing has not:
            // it stays hidden in the layered pane, which gives it its place,
            // and is painted there by hand.
            root.add(popup, JLayeredPane.POPUP_LAYER);

            desktop.add(inactive);
            desktop.add(active);
            inactive.setBounds(10, 330, 180, 200);
            inactive.getContentPane().setLayout(new FlowLayout(FlowLayout.LEFT));
            inactive.getContentPane().add(new JLabel("Nobody online."));
            inactive.getContentPane().add(new JButton("Sign In"));
            inactive.setVisible(true);
            active.setBounds(220, 10, 640, 590);
            active.setVisible(true);

            tabs.focused = true;
            tabs.addTab("Search", page);
            tabs.addTab("Library", new JPanel());
            tabs.addTab("Transfers", new JPanel());
            active.getContentPane().add(tabs);

            place(normal, 10, 10, 100, 26);
            place(focused, 120, 10, 100, 26);
            focused.focused = true;
            place(pressed, 230, 10, 100, 26);
            pressed.getModel().setArmed(true);
            pressed.getModel().setPressed(true);
            place(disabled, 340, 10, 100, 26);
            disabled.setEnabled(false);
            place(checked, 10, 46, 100, 22);
            place(unchecked, 120, 46, 100, 22);
            JLabel label = new JLabel("Look for:");
            place(label, 230, 46, 120, 22);
            place(field, 10, 78, 260, 24);
            int spaceStart = field.getText().indexOf(' ') + 1;
            field.select(spaceStart, field.getText().lastIndexOf(' '));
            field.getCaret().setSelectionVisible(true);
            place(combo, 280, 78, 160, 24);
            slider.setUI(sliderUi);
            place(slider, 10, 112, 260, 30);
            progress.setValue(50);
            place(progress, 280, 120, 200, 16);
            titled.setBorder(BorderFactory.createTitledBorder("Options"));
            JLabel inside = new JLabel("Share files while downloading");
            inside.setBounds(12, 22, 300, 20);
            titled.add(inside);
            place(titled, 10, 150, 600, 60);

            DefaultTableModel model = new DefaultTableModel(new String[] {"Name", "Size", " "}, 0);
            for (int i = 1; i <= 30; ++i)
                model.addRow(new Object[] {"file" + i + ".txt", i * 12 + " KB", ""});
            table = new JTable(model);
            table.setRowSelectionInterval(2, 2);
            tableScroll = new JScrollPane(table);
            // A headless table is never added to a window, so it cannot put
            // its header into the scroll pane itself.
            tableScroll.setColumnHeaderView(table.getTableHeader());
            tableScroll.setVerticalScrollBarPolicy(ScrollPaneConstants.VERTICAL_SCROLLBAR_ALWAYS);
            tableScroll.getVerticalScrollBar().setUI(scrollUi);
            place(tableScroll, 10, 220, 600, 280);

            layout(root);
            Dimension size = popup.getPreferredSize();
            Point under = SwingUtilities.convertPoint(selectedMenu, 0, selectedMenu.getHeight(), root);
            popup.setBounds(under.x, under.y, size.width, size.height);
            layout(popup);
            paint(root, image);
            Graphics2D g = image.createGraphics();
            g.translate(popup.getX(), popup.getY());
            popup.paint(g);
            g.dispose();
        }

        void place(JComponent c, int x, int y, int w, int h) {
            c.setBounds(x, y, w, h);
            page.add(c);
        }

        static void layout(Component c) {
            if (c instanceof Container container) {
                container.doLayout();
                for (Component child : container.getComponents())
                    layout(child);
            }
        }

        static void paint(JComponent c, BufferedImage into) {
            Graphics2D g = into.createGraphics();
            g.setColor(Color.MAGENTA);
            g.fillRect(0, 0, into.getWidth(), into.getHeight());
            // paint, not print: a table shows no selection when printed.
            c.paint(g);
            g.dispose();
        }

        // ---- sampling ----

        enum Shape { FACE, HLINE, VLINE, DOT, TEXT }

        record Sample(String name, Component in, int x, int y, Shape shape, int rgb) {}

        final List<Sample> samples = new ArrayList<>();

        int at(int x, int y) { return image.getRGB(x, y) & 0xFFFFFF; }

        Point abs(Component c, int x, int y) { return SwingUtilities.convertPoint(c, x, y, root); }

        void sample(String name, Component c, int x, int y, Shape shape) {
            Point p = abs(c, x, y);
            if (popup.getBounds().contains(p) && !SwingUtilities.isDescendingFrom(c, popup))
                System.err.println("uneven " + name + " lies under the open menu");
            samples.add(new Sample(name, c, p.x, p.y, shape, at(p.x, p.y)));
        }

        // The most common colour in a rectangle of c other than its
        // background: the colour text is drawn in, as headless Swing draws
        // text without antialiasing.
        void sampleText(String name, Component c, Rectangle r, int background) {
            Map<Integer, Integer> counts = new HashMap<>();
            Point o = abs(c, r.x, r.y);
            for (int y = o.y; y < o.y + r.height; ++y)
                for (int x = o.x; x < o.x + r.width; ++x)
                    if (at(x, y) != background)
                        counts.merge(at(x, y), 1, Integer::sum);
            int best = counts.entrySet().stream().max(Map.Entry.comparingByValue()).map(Map.Entry::getKey).orElse(-1);
            for (int y = o.y; y < o.y + r.height; ++y)
                for (int x = o.x; x < o.x + r.width; ++x)
                    if (at(x, y) == best) {
                        samples.add(new Sample(name, c, x, y, Shape.TEXT, best));
                        return;
                    }
            System.err.println("uneven " + name + " no text found");
        }

        // A pixel of a line that a state such as focus adds: c is painted
        // alone, then again once `off` has run. The first pixel that
        // differs in the middle of five alike in a row or a column, as text
        // in the way differs in runs too short for that.
        void sampleAddedLine(String name, JComponent c, Runnable off) {
            BufferedImage on = new BufferedImage(c.getWidth(), c.getHeight(), BufferedImage.TYPE_INT_RGB);
            paint(c, on);
            off.run();
            BufferedImage without = new BufferedImage(c.getWidth(), c.getHeight(), BufferedImage.TYPE_INT_RGB);
            paint(c, without);
            for (Shape shape : new Shape[] {Shape.HLINE, Shape.VLINE})
                for (int y = 2; y < on.getHeight() - 2; ++y)
                    for (int x = 2; x < on.getWidth() - 2; ++x) {
                        boolean line = true;
                        for (int d = -2; line && d <= 2; ++d) {
                            int dx = shape == Shape.HLINE ? d : 0, dy = shape == Shape.VLINE ? d : 0;
                            int rgb = on.getRGB(x + dx, y + dy);
                            line = rgb != without.getRGB(x + dx, y + dy) && rgb == on.getRGB(x, y);
                        }
                        if (line) {
                            sample(name, c, x, y, shape);
                            return;
                        }
                    }
            System.err.println("uneven " + name + " none found");
        }

        void sampleAll() {
            // Desktop and internal frames.
            for (Frame f : new Frame[] {active, inactive}) {
                String state = f.active ? "Active" : "Inactive";
                JComponent title = f.titlePane();
                sample(state + "TitleBar", title, 2, title.getHeight() / 2, Shape.FACE);
                // Bumps fill the gap between the title and the buttons; their
                // first row holds light dots only, each with a dark dot one
                // pixel down and right.
                int bar = at(abs(title, 2, title.getHeight() / 2).x, abs(title, 2, title.getHeight() / 2).y);
                int buttons = title.getWidth();
                for (Component b : title.getComponents())
                    if (b instanceof AbstractButton && b.isVisible())
                        buttons = Math.min(buttons, b.getX());
                Point bump = null;
                for (int y = 1; y < title.getHeight() - 2 && bump == null; ++y)
                    for (int x = title.getWidth() / 2; x < buttons - 1; ++x) {
                        Point p = abs(title, x, y);
                        if (at(p.x, p.y) != bar) {
                            bump = new Point(x + 1, y + 1);
                            break;
                        }
                    }
                if (bump == null)
                    System.err.println("uneven " + state + "TitleBumps none found");
                else
                    sample(state + "TitleBumps", title, bump.x, bump.y, Shape.DOT);
                sample(state + "FrameBorder", f, f.getWidth() / 2, 0, Shape.HLINE);
                // The inner line: the innermost row of the border whose colour
                // is not the border's own.
                int outer = at(abs(f, f.getWidth() / 2, 0).x, abs(f, f.getWidth() / 2, 0).y);
                for (int y = f.getInsets().top - 1; y > 0; --y) {
                    Point p = abs(f, f.getWidth() / 2, y);
                    if (at(p.x, p.y) != outer) {
                        sample(state + "FrameBorderInner", f, f.getWidth() / 2, y, Shape.HLINE);
                        break;
                    }
                }
            }
            JComponent title = active.titlePane();
            for (Component b : title.getComponents())
                if (b instanceof AbstractButton button && "Close".equals(button.getAccessibleContext().getAccessibleName())) {
                    Rectangle icon = iconRect(button);
                    sample("FrameButton", button, icon.x + 3, icon.y + icon.height / 2, Shape.DOT);
                }
            sample("Desktop", desktop, desktop.getWidth() - 5, desktop.getHeight() - 5, Shape.FACE);

            // Menus.
            sample("MenuBar", menuBar, menuBar.getWidth() - 20, menuBar.getHeight() / 2, Shape.FACE);
            sample("SelectedMenuTitle", selectedMenu, 3, selectedMenu.getHeight() / 2, Shape.DOT);
            sample("OpenMenu", popup, popup.getWidth() / 2, 2, Shape.HLINE);
            sample("OpenMenuBorder", popup, popup.getWidth() / 2, 0, Shape.HLINE);
            sample("OpenMenuBorderInner", popup, popup.getWidth() / 2, 1, Shape.HLINE);
            sample("SelectedMenuItem", armedItem, armedItem.getWidth() - 6, armedItem.getHeight() / 2, Shape.FACE);
            sample("MenuSeparator", separator, separator.getWidth() / 2, 1, Shape.HLINE);
            sample("MenuSeparatorLight", separator, separator.getWidth() / 2, 2, Shape.HLINE);
            int menuFace = at(abs(acceleratorItem, acceleratorItem.getWidth() - 3, 2).x,
                              abs(acceleratorItem, acceleratorItem.getWidth() - 3, 2).y);
            int w = acceleratorItem.getWidth();
            sampleText("MenuAccelerator", acceleratorItem,
                       new Rectangle(w / 2, 0, w / 2, acceleratorItem.getHeight()), menuFace);
            sampleText("DisabledMenuText", disabledItem,
                       new Rectangle(0, 0, w / 2, disabledItem.getHeight()), menuFace);

            // Tabs.
            Rectangle first = tabs.getBoundsAt(0);
            Rectangle second = tabs.getBoundsAt(1);
            sample("Tab", tabs, second.x + second.width - 4, second.y + second.height - 4, Shape.FACE);
            sample("SelectedTab", tabs, first.x + first.width - 4, first.y + first.height - 4, Shape.FACE);
            sample("TabBorder", tabs, first.x + first.width / 2, first.y, Shape.HLINE);
            sample("TabHighlight", tabs, first.x + first.width / 2, first.y + 1, Shape.HLINE);
            sampleAddedLine("TabFocus", tabs, () -> tabs.focused = false);
            tabs.focused = true;
            sample("TabAreaBackground", tabs, tabs.getWidth() - 10, first.y + first.height / 2, Shape.FACE);

            // Buttons and small controls.
            sample("PanelBackground", page, page.getWidth() - 10, 30, Shape.FACE);
            sample("ButtonFace", normal, 5, normal.getHeight() / 2, Shape.FACE);
            sample("ButtonBorder", normal, normal.getWidth() / 2, 0, Shape.HLINE);
            sample("ButtonHighlight", normal, normal.getWidth() / 2, 1, Shape.HLINE);
            sample("PressedButtonFace", pressed, 5, pressed.getHeight() / 2, Shape.FACE);
            sampleAddedLine("FocusRing", focused, () -> focused.focused = false);
            focused.focused = true;
            int disabledFace = at(abs(disabled, 5, disabled.getHeight() / 2).x, abs(disabled, 5, disabled.getHeight() / 2).y);
            sampleText("DisabledText", disabled, new Rectangle(3, 3, disabled.getWidth() - 6, disabled.getHeight() - 6),
                       disabledFace);
            Rectangle box = iconRect(unchecked);
            sample("CheckBoxBox", unchecked, box.x + box.width / 2, box.y + box.height / 2, Shape.FACE);
            sample("CheckBoxBorder", unchecked, box.x + box.width / 2, box.y, Shape.HLINE);

            // Text.
            sample("TextField", field, field.getWidth() - 6, field.getHeight() / 2, Shape.FACE);
            sample("TextFieldBorder", field, field.getWidth() / 2, 0, Shape.HLINE);
            try {
                Rectangle from = field.modelToView2D(field.getSelectionStart()).getBounds();
                Rectangle to = field.modelToView2D(field.getSelectionEnd()).getBounds();
                sample("TextSelection", field, (from.x + to.x) / 2, from.y + from.height / 2, Shape.FACE);
            } catch (javax.swing.text.BadLocationException e) {
                throw new IllegalStateException(e);
            }

            // Table and scroll bar.
            Rectangle cell = table.getCellRect(2, 2, true);
            sample("TableSelection", table, cell.x + cell.width / 2, cell.y + cell.height / 2, Shape.FACE);
            Rectangle head = table.getTableHeader().getHeaderRect(2);
            sample("TableHeader", table.getTableHeader(), head.x + head.width / 2, head.height / 2, Shape.FACE);
            sample("TableHeaderBorder", table.getTableHeader(), head.x + head.width / 2, head.height - 1, Shape.HLINE);
            JScrollBar bar = tableScroll.getVerticalScrollBar();
            Rectangle thumb = scrollUi.thumb();
            sample("ScrollBarTrack", bar, bar.getWidth() / 2, thumb.y + thumb.height + 20, Shape.FACE);
            sample("ScrollBarThumb", bar, thumb.x + 2, thumb.y + thumb.height / 2, Shape.VLINE);
            sample("ScrollBarThumbDark", bar, thumb.x, thumb.y + thumb.height / 2, Shape.VLINE);
            sample("ScrollBarThumbLight", bar, thumb.x + 1, thumb.y + thumb.height / 2, Shape.VLINE);

            // Progress, slider, combo box, titled border.
            sample("ProgressBarFill", progress, progress.getWidth() / 4, progress.getHeight() / 2, Shape.FACE);
            sample("ProgressBarTrack", progress, progress.getWidth() * 3 / 4, progress.getHeight() / 2, Shape.FACE);
            Rectangle knob = sliderUi.thumb();
            sample("SliderThumb", slider, knob.x + 7, knob.y + 10, Shape.DOT);
            Rectangle track = sliderUi.track();
            sample("SliderTrack", slider, track.x + track.width - 20, track.y + sliderUi.trackTop(), Shape.HLINE);
            sample("ComboBoxFace", combo, combo.getWidth() - 5, combo.getHeight() / 2, Shape.VLINE);
            sample("ComboBoxBorder", combo, combo.getWidth() / 2, 0, Shape.HLINE);
            sample("TitledBorderLine", titled, 2, titled.getHeight() / 2, Shape.VLINE);
        }

        // Where a button's or check box's icon is painted, computed as
        // Basic's label layout does it.
        static Rectangle iconRect(AbstractButton b) {
            Icon icon = b.getIcon() != null ? b.getIcon() : UIManager.getIcon(
                b instanceof JCheckBox ? "CheckBox.icon" : "Button.icon");
            if (icon == null)
                return new Rectangle(0, 0, b.getWidth(), b.getHeight());
            Insets in = b.getInsets();
            Rectangle view = new Rectangle(in.left, in.top, b.getWidth() - in.left - in.right,
                                           b.getHeight() - in.top - in.bottom);
            Rectangle iconR = new Rectangle();
            Rectangle textR = new Rectangle();
            SwingUtilities.layoutCompoundLabel(b, b.getFontMetrics(b.getFont()), b.getText(), icon,
                                               b.getVerticalAlignment(), b.getHorizontalAlignment(),
                                               b.getVerticalTextPosition(), b.getHorizontalTextPosition(),
                                               view, iconR, textR, b.getText() == null ? 0 : b.getIconTextGap());
            return iconR;
        }

        // Whether the pixels round a sample have the shape it claims.
        boolean even(Sample s) {
            int[][] around = switch (s.shape) {
                case FACE -> new int[][] {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
                case HLINE -> new int[][] {{-2, 0}, {-1, 0}, {1, 0}, {2, 0}};
                case VLINE -> new int[][] {{0, -2}, {0, -1}, {0, 1}, {0, 2}};
                case DOT, TEXT -> new int[0][];
            };
            for (int[] d : around) {
                int x = s.x + d[0], y = s.y + d[1];
                if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT || at(x, y) != s.rgb)
                    return false;
            }
            return true;
        }

        void report(PrintStream out) {
            sampleAll();
            Set<Integer> known = new HashSet<>(List.of(0xFFFFFF, 0x000000));
            for (ColorUIResource c : installed.colours)
                known.add(c.getRGB() & 0xFFFFFF);
            for (Sample s : samples) {
                out.printf("element %s %06X%n", s.name, s.rgb);
                if (!known.contains(s.rgb))
                    System.err.printf("unmatched %s %06X%n", s.name, s.rgb);
                if (!even(s))
                    System.err.printf("uneven %s %06X at %d,%d is not a clean %s%n", s.name, s.rgb, s.x, s.y,
                                      s.shape.toString().toLowerCase());
            }
            MetalTheme t = installed;
            Map<String, Supplier<Color>> roles = new LinkedHashMap<>();
            roles.put("getPrimary1", installed::getPrimary1);
            roles.put("getPrimary2", installed::getPrimary2);
            roles.put("getPrimary3", installed::getPrimary3);
            roles.put("getSecondary1", installed::getSecondary1);
            roles.put("getSecondary2", installed::getSecondary2);
            roles.put("getSecondary3", installed::getSecondary3);
            roles.put("getFocusColor", t::getFocusColor);
            roles.put("getControl", t::getControl);
            roles.put("getControlShadow", t::getControlShadow);
            roles.put("getControlDarkShadow", t::getControlDarkShadow);
            roles.put("getControlHighlight", t::getControlHighlight);
            roles.put("getControlInfo", t::getControlInfo);
            roles.put("getPrimaryControl", t::getPrimaryControl);
            roles.put("getPrimaryControlShadow", t::getPrimaryControlShadow);
            roles.put("getPrimaryControlDarkShadow", t::getPrimaryControlDarkShadow);
            roles.put("getPrimaryControlHighlight", t::getPrimaryControlHighlight);
            roles.put("getPrimaryControlInfo", t::getPrimaryControlInfo);
            roles.put("getMenuBackground", t::getMenuBackground);
            roles.put("getMenuSelectedBackground", t::getMenuSelectedBackground);
            roles.put("getMenuDisabledForeground", t::getMenuDisabledForeground);
            roles.put("getAcceleratorForeground", t::getAcceleratorForeground);
            roles.put("getTextHighlightColor", t::getTextHighlightColor);
            roles.put("getWindowBackground", t::getWindowBackground);
            roles.put("getWindowTitleBackground", t::getWindowTitleBackground);
            roles.put("getWindowTitleInactiveBackground", t::getWindowTitleInactiveBackground);
            roles.put("getDesktopColor", t::getDesktopColor);
            roles.put("getSeparatorForeground", t::getSeparatorForeground);
            roles.put("getSeparatorBackground", t::getSeparatorBackground);
            roles.put("getInactiveControlTextColor", t::getInactiveControlTextColor);
            roles.put("getControlTextColor", t::getControlTextColor);
            for (var role : roles.entrySet())
                out.printf("role %s %06X%n", role.getKey(), role.getValue().get().getRGB() & 0xFFFFFF);
            for (String key : new String[] {
                     "Panel.background", "Button.background", "Button.select", "Button.focus", "Button.disabledText",
                     "CheckBox.background", "MenuBar.background", "Menu.selectionBackground", "MenuItem.background",
                     "MenuItem.selectionBackground", "MenuItem.acceleratorForeground", "MenuItem.disabledForeground",
                     "PopupMenu.background", "PopupMenuSeparator.foreground", "PopupMenuSeparator.background",
                     "TabbedPane.selected", "TabbedPane.unselectedBackground", "TabbedPane.background",
                     "TabbedPane.tabAreaBackground", "TabbedPane.darkShadow", "TabbedPane.highlight",
                     "TabbedPane.selectHighlight", "TabbedPane.focus", "TextField.background",
                     "TextField.selectionBackground", "Table.selectionBackground", "Table.background", "Table.gridColor",
                     "TableHeader.background", "ScrollBar.background", "ScrollBar.thumb", "ScrollBar.thumbShadow",
                     "ScrollBar.thumbHighlight", "ScrollBar.track", "ProgressBar.foreground", "ProgressBar.background",
                     "Slider.foreground", "Slider.background", "ComboBox.background", "Desktop.background",
                     "InternalFrame.activeTitleBackground", "InternalFrame.inactiveTitleBackground",
                     "InternalFrame.borderColor"}) {
                Color c = UIManager.getColor(key);
                if (c != null)
                    out.printf("role %s %06X%n", key, c.getRGB() & 0xFFFFFF);
            }
            out.println(fontLine("ControlText", t.getControlTextFont()));
            out.println(fontLine("SystemText", t.getSystemTextFont()));
            out.println(fontLine("UserText", t.getUserTextFont()));
            out.println(fontLine("MenuText", t.getMenuTextFont()));
            out.println(fontLine("WindowTitle", t.getWindowTitleFont()));
            out.println(fontLine("SubText", t.getSubTextFont()));
        }
    }
}
