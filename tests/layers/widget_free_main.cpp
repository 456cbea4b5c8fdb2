// Links every object of the layers below the ones that draw; it runs nothing.
int main() {
    return 0;
}
