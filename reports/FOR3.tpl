# Address sheet of one supplier (the stored row of the code shown on the registry).
caption "Endereço do Fornecedor"
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=10

pageHeader height=12
text "ENDEREÇO INDIVIDUAL - FORNECEDOR" x=0 y=0 w=180 h=7 size=13 bold align=center
line x=0 y=10 w=180 h=0 pen=0.3

detail height=95
text "CÓDIGO:" x=0 y=0 w=40 h=6 bold
field a1 x=42 y=0 w=40 h=6 title="Código"
text "DT.CADASTRO:" x=100 y=0 w=35 h=6 bold
field a4 x=137 y=0 w=43 h=6 title="Data de cadastro"
text "RAZÃO SOCIAL:" x=0 y=7 w=40 h=6 bold
field a2 x=42 y=7 w=138 h=6 title="Razão social"
text "NOME FANTASIA:" x=0 y=14 w=40 h=6 bold
field a3 x=42 y=14 w=138 h=6 title="Nome fantasia"
text "CNPJ / CPF:" x=0 y=21 w=40 h=6 bold
field a8 x=42 y=21 w=55 h=6 title="CNPJ/CPF"
text "INSC.ESTADUAL:" x=100 y=21 w=35 h=6 bold
field a9 x=137 y=21 w=43 h=6 title="Insc. estadual"
text "ENDEREÇO:" x=0 y=28 w=40 h=6 bold
field a10 x=42 y=28 w=138 h=6 title="Endereço"
text "BAIRRO:" x=0 y=35 w=40 h=6 bold
field a11 x=42 y=35 w=55 h=6 title="Bairro"
text "CEP:" x=100 y=35 w=35 h=6 bold
field a16 x=137 y=35 w=43 h=6 title="CEP"
text "CIDADE / UF:" x=0 y=42 w=40 h=6 bold
field a14 x=42 y=42 w=80 h=6 title="Cidade"
field a15 x=124 y=42 w=10 h=6 title="UF"
text "TELEFONES:" x=0 y=49 w=40 h=6 bold
field a5 x=42 y=49 w=45 h=6 title="Telefone 1"
field a6 x=89 y=49 w=45 h=6 title="Telefone 2"
field a7 x=136 y=49 w=44 h=6 title="Fax"
text "SITE:" x=0 y=56 w=40 h=6 bold
field a17 x=42 y=56 w=138 h=6 title="Site"
text "BANCO / AGÊNCIA / CONTA:" x=0 y=63 w=55 h=6 bold
field a18 x=57 y=63 w=50 h=6 title="Banco"
field a19 x=109 y=63 w=30 h=6 title="Agência"
field a21 x=141 y=63 w=39 h=6 title="Conta"
text "LINHA DE PRODUTOS:" x=0 y=70 w=45 h=6 bold
field a20 x=47 y=70 w=133 h=6 title="Linha de produtos"
text "TRANSPORTADORA:" x=0 y=77 w=45 h=6 bold
field a24 x=47 y=77 w=133 h=6 title="Transportadora"
text "OBSERVAÇÕES:" x=0 y=84 w=40 h=6 bold
field a34 x=42 y=84 w=138 h=10 wrap title="Observações"
