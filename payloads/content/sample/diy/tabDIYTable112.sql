CREATE TABLE tabDIYTable112 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F751 datetime NULL,
	F752 nvarchar(100) NULL,
	F753 nvarchar(20) NULL,
	F754 nvarchar(50) NULL,
	F755 ntext NULL,
	F756 datetime NULL
)

Create CLUSTERED Index tabDIYTable112_ID on tabDIYTable112(ID)
Create NONCLUSTERED Index I_tabDIYTable112_FVR on tabDIYTable112(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
