CREATE TABLE tabDIYTable19 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F206 varchar(30) NULL,
	F207 nvarchar(100) NULL,
	F208 nvarchar(20) NULL,
	F209 datetime NULL,
	F210 datetime NULL,
	F211 float NULL,
	F212 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable19_ID on tabDIYTable19(ID,iOrd)
