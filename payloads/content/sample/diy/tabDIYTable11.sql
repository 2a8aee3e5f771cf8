CREATE TABLE tabDIYTable11 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F178 nvarchar(50) NULL,
	F179 nvarchar(100) NULL,
	F180 varchar(30) NULL,
	F181 nvarchar(20) NULL,
	F182 float NULL
)

Create CLUSTERED Index tabDIYTable11_ID on tabDIYTable11(ID,iOrd)
