import java.io.IOException;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Stream;

/**
 * Checks the app's compile-only stubs against a published list of the platform's API: every class, superclass,
 * member and constant that a stub declares must be there, just so. A wrong stub compiles and fails only on a phone.
 *
 * java tools/android/CheckStubs.java STUB-CLASSES API-LIST
 */
public class CheckStubs {
    static final class ApiClass {
        String kind;
        String superclass;
        boolean runtimeRetention;
        final Set<String> members = new HashSet<>();
    }

    public static void main(String[] arguments) throws Exception {
        Path classes = Path.of(arguments[0]);
        Map<String, ApiClass> api = read(Path.of(arguments[1]));
        List<String> wrong = new ArrayList<>();
        int checked = 0;
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes.toUri().toURL()});
             Stream<Path> files = Files.walk(classes)) {
            for (Path file : (Iterable<Path>) files.filter(f -> f.toString().endsWith(".class"))::iterator) {
                String name = classes.relativize(file).toString().replace(".class", "").replace('/', '.');
                Class<?> stub = Class.forName(name, false, loader);
                checked += check(stub, api, wrong);
            }
        }
        for (String mistake : wrong)
            System.out.println("stub: " + mistake);
        System.out.println(checked + " stub declarations checked, " + wrong.size() + " wrong");
        System.exit(wrong.isEmpty() ? 0 : 1);
    }

    static int check(Class<?> stub, Map<String, ApiClass> api, List<String> wrong) {
        String name = stub.getCanonicalName();
        ApiClass real = api.get(name);
        if (real == null) {
            wrong.add(name + " is not in the API");
            return 1;
        }
        String kind = stub.isAnnotation() ? "@interface" : stub.isInterface() ? "interface" : "class";
        if (!kind.equals(real.kind))
            wrong.add(name + " is an " + real.kind + ", not a " + kind);
        Class<?> parent = stub.getSuperclass();
        if (parent != null && parent != Object.class && !isAncestor(parent.getCanonicalName(), name, api))
            wrong.add(name + " does not descend from " + parent.getCanonicalName());
        if (stub.isAnnotation()) {
            Retention retention = stub.getAnnotation(Retention.class);
            boolean runtime = retention != null && retention.value() == RetentionPolicy.RUNTIME;
            if (runtime != real.runtimeRetention)
                wrong.add(name + " is retained " + (real.runtimeRetention ? "" : "not ") + "at run time");
        }
        List<String> declared = new ArrayList<>();
        // A private member is no one's to use: it only keeps a stub from having a constructor that the API lacks.
        for (Constructor<?> constructor : stub.getDeclaredConstructors())
            if (!constructor.isSynthetic() && !Modifier.isPrivate(constructor.getModifiers()))
                declared.add(access(constructor.getModifiers()) + " <init>(" + types(constructor.getParameterTypes()) + ")");
        for (Method method : stub.getDeclaredMethods())
            if (!method.isSynthetic() && !Modifier.isPrivate(method.getModifiers()))
                declared.add(access(method.getModifiers()) + " " + method.getReturnType().getCanonicalName() + " "
                             + method.getName() + "(" + types(method.getParameterTypes()) + ")");
        for (Field field : stub.getDeclaredFields()) {
            String value = "";
            if (Modifier.isStatic(field.getModifiers()) && Modifier.isFinal(field.getModifiers())) {
                try {
                    field.setAccessible(true);
                    Object constant = field.get(null);
                    value = " = " + (constant instanceof String ? "\"" + constant + "\"" : constant);
                } catch (ReflectiveOperationException | ExceptionInInitializerError notConstant) {
                    value = "";
                }
            }
            declared.add(access(field.getModifiers()) + " " + field.getType().getCanonicalName() + " " + field.getName()
                         + value);
        }
        for (String member : declared)
            if (!real.members.contains(member))
                wrong.add(name + ": " + member + " is not in the API");
        return 1 + declared.size();
    }

    static boolean isAncestor(String ancestor, String of, Map<String, ApiClass> api) {
        for (ApiClass at = api.get(of); at != null && at.superclass != null; at = api.get(at.superclass))
            if (at.superclass.equals(ancestor))
                return true;
        return false;
    }

    static String access(int modifiers) {
        return Modifier.isPublic(modifiers) ? "public" : Modifier.isProtected(modifiers) ? "protected" : "package";
    }

    static String types(Class<?>[] types) {
        StringBuilder list = new StringBuilder();
        for (Class<?> type : types)
            list.append(list.length() == 0 ? "" : ",").append(type.getCanonicalName());
        return list.toString();
    }

    // The list's own form: "package P {", then classes, each with its ctor, method and field lines.
    static Map<String, ApiClass> read(Path file) throws IOException {
        Map<String, ApiClass> classes = new HashMap<>();
        String pack = null;
        ApiClass current = null;
        for (String raw : Files.readAllLines(file)) {
            String line = withoutAnnotations(raw).trim().replaceAll("\\s+", " ");
            if (line.startsWith("package ")) {
                pack = line.substring(8, line.length() - 2);
            } else if (raw.startsWith("  ") && !raw.startsWith("    ") && line.endsWith("{")) {
                String[] words = line.split(" ");
                current = new ApiClass();
                current.runtimeRetention = raw.contains("RetentionPolicy.RUNTIME");
                for (int i = 0; i < words.length; ++i) {
                    if (words[i].equals("class") || words[i].equals("interface") || words[i].equals("@interface")) {
                        current.kind = words[i];
                        classes.put(pack + "." + words[i + 1].replaceAll("<.*", ""), current);
                    } else if (words[i].equals("extends") && "class".equals(current.kind)) {
                        current.superclass = type(words[i + 1]);
                    }
                }
            } else if (current != null && line.matches("(ctor|method|field) .*")) {
                current.members.add(member(line));
            }
        }
        return classes;
    }

    static String member(String line) {
        String what = line.substring(0, line.indexOf(' '));
        String rest = line.substring(what.length() + 1).replaceAll(";( //.*)?$", "");
        String value = "";
        if (what.equals("field") && rest.contains(" = ")) {
            value = rest.substring(rest.indexOf(" = "));
            rest = rest.substring(0, rest.indexOf(" = "));
        }
        String access = rest.startsWith("protected ") ? "protected" : rest.startsWith("public ") ? "public" : "package";
        rest = rest.replaceAll("\\b(public|protected|static|final|abstract|synchronized|native|default|transient|volatile) ", "");
        rest = stripGenerics(rest).replaceAll(" throws .*", "");
        if (what.equals("field")) {
            String[] words = rest.split(" ");
            return access + " " + type(words[0]) + " " + words[1] + value;
        }
        int open = rest.indexOf('(');
        String head = rest.substring(0, open).trim();
        List<String> parameters = new ArrayList<>();
        for (String parameter : rest.substring(open + 1, rest.lastIndexOf(')')).split(","))
            if (!parameter.isBlank())
                parameters.add(type(parameter.trim().split(" ")[0]));
        String joined = String.join(",", parameters);
        if (what.equals("ctor"))
            return access + " <init>(" + joined + ")";
        String[] words = head.split(" ");
        return access + " " + type(words[words.length - 2]) + " " + words[words.length - 1] + "(" + joined + ")";
    }

    // The list writes java.lang's classes by their short names, and a type parameter such as T for what it erases to.
    static String type(String written) {
        String type = written.replace("...", "[]");
        String base = type.replace("[]", "");
        if (base.matches("[A-Z]"))
            return type.replace(base, "java.lang.Object");
        boolean primitive = base.matches("boolean|byte|char|short|int|long|float|double|void");
        return primitive || base.contains(".") ? type : "java.lang." + type;
    }

    static String stripGenerics(String text) {
        StringBuilder out = new StringBuilder();
        int depth = 0;
        for (char c : text.toCharArray()) {
            if (c == '<')
                ++depth;
            else if (c == '>')
                --depth;
            else if (depth == 0)
                out.append(c);
        }
        return out.toString();
    }

    static String withoutAnnotations(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            if (text.charAt(i) == '@' && i + 1 < text.length() && Character.isJavaIdentifierStart(text.charAt(i + 1))
                && !text.startsWith("@interface", i)) {
                int at = i + 1;
                while (at < text.length() && (Character.isJavaIdentifierPart(text.charAt(at)) || text.charAt(at) == '.'))
                    ++at;
                if (at < text.length() && text.charAt(at) == '(') {
                    int depth = 0;
                    do {
                        depth += text.charAt(at) == '(' ? 1 : text.charAt(at) == ')' ? -1 : 0;
                        ++at;
                    } while (at < text.length() && depth > 0);
                }
                i = at;
                continue;
            }
            out.append(text.charAt(i));
        }
        return out.toString();
    }
}
